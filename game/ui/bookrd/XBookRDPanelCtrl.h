// The controller of the book research panel (screen 50025): fills the three boxes of a desk's
// research (a free teacher, two materials; the same material twice while the count allows),
// prices it with the teacher's level and the prestige, starts it (UD_TeacbookMerge; a video
// "研发教材" covers missing gold), speeds it up (gold, or the "研发教材加速" video), and takes the
// result (UD_TeacbookMergeResult), announced in the result pop-up. Hiding the panel gives the
// chosen materials and teacher back. The teacher list (XBookRDTSRCtrl) is shared in form with
// the work panel. Registered once by XUIDefine; main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/bookrd/XBookRDPanel.h"

class XBookRDPo;

// The teacher list: one entry per owned teacher, ordered free first, then resting, then working.
class XBookRDTSRCtrl {
public:
    using Vo = std::shared_ptr<XBookRDTeacherItemVo>;
    ~XBookRDTSRCtrl();
    void Init(const XUIStylePanel::List& list, eng::GameObject* root);
    void Show();
    void Hide();
    void RequestRefresh();
    const std::vector<Vo>& Items() const { return m_Items; }
    Vo Find(int32_t teacherID) const;
    const std::vector<XBookRDTeacherItem*>& Cells() const { return m_Cells; }
    // The order of the research panel (the work panel uses its own).
    static bool Order(const Vo& a, const Vo& b);

private:
    void Refresh();
    void Tick(float dt = 0);
    void OnTeacherUnLock(const VLArgs& args);
    void OnCoolTime(const VLArgs& args);

    XUIStylePanel::List m_List;
    eng::Ref<eng::GameObject> m_Root;
    std::vector<Vo> m_Items;
    std::vector<XBookRDTeacherItem*> m_Cells;
    bool m_IsDirty = false;
    bool m_IsShow = false;
    bool m_Subscribed = false;
};

class XBookRDMSRCtrl {
public:
    using Vo = std::shared_ptr<XBookRDMaterialVo>;
    ~XBookRDMSRCtrl();
    void Init(const XUIStylePanel::List& list, eng::GameObject* root);
    void Show();
    void Hide();
    void RequestRefresh();
    const std::vector<Vo>& Items() const { return m_Items; }
    Vo Find(int32_t materialID) const;
    const std::vector<XBookRDMaterialItem*>& Cells() const { return m_Cells; }

private:
    void Refresh();
    void OnMaterialUpdate(const VLArgs& args);

    XUIStylePanel::List m_List;
    eng::Ref<eng::GameObject> m_Root;
    std::vector<Vo> m_Items;
    std::vector<XBookRDMaterialItem*> m_Cells;
    bool m_IsDirty = false;
    bool m_IsShow = false;
    bool m_Subscribed = false;
};

class XBookRDPanelCtrl : public VLUICtrlTemplate<XBookRDPanel> {
public:
    static constexpr const char* VIDEO_GOLD = "研发教材";
    static constexpr const char* VIDEO_SPEED = "研发教材加速";
    static constexpr const char* TEXT_VIDEO_GOLD = "是否观看广告补齐金币!";
    static constexpr int SOUND_GOOD = 28009;
    static constexpr int SOUND_PLAIN = 28010;
    static inline bool IsGuide = false;

    explicit XBookRDPanelCtrl(const VLUIVo& vo);
    ~XBookRDPanelCtrl() override;

    int32_t OfficeDeskType() const { return m_OfficeDeskType; }
    const std::shared_ptr<XBookRDPo>& BookRDPo() const { return m_BookRDPo; }
    XTeachingRDSelectBox* CurSelectBox() const { return m_CurSelectBox; }
    XBookRDTSRCtrl& Teachers() { return m_TeachingRDTSRCtrl; }
    XBookRDMSRCtrl& Materials() { return m_TeachingRDMSRCtrl; }
    bool IsSufficientGold() const { return m_IsSufficientGold; }

protected:
    void created() override;
    void showed() override;
    void hided() override;

private:
    int32_t State() const;
    void Redraw();
    void ClearBoxes(bool disableImages);
    void UpdateButtons(int32_t state);
    void Tick(float dt = 0);
    void ClickBox(XTeachingRDSelectBox* box);
    // Opens the next box still empty (after the selected one), so filling goes on without a tap.
    void SelectNextEmptyBox();
    void OnTeacherClick(const VLArgs& args);
    void OnMaterialClick(const VLArgs& args);
    void CostCheck();
    void ClickDevelop();
    void Develop();
    void GiveBack();
    void OnMerge(const VLArgs& args);
    void OnSpeedUp(const VLArgs& args);
    void OnResult(const VLArgs& args);

    XBookRDTSRCtrl m_TeachingRDTSRCtrl;
    XBookRDMSRCtrl m_TeachingRDMSRCtrl;
    XTeachingRDSelectBox* m_CurSelectBox = nullptr;
    int32_t m_OfficeDeskType = 0;
    std::shared_ptr<XBookRDPo> m_BookRDPo;
    std::shared_ptr<XBookRDTeacherItemVo> m_MergeTeacher;
    std::array<std::shared_ptr<XBookRDMaterialVo>, 3> m_MergeMaterial; // slots 1 and 2 used
    bool m_IsSufficientGold = false;
    bool m_Subscribed = false;
};
