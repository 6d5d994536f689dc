// The view of the book research panel (screen 50025), opened from an office desk's bulletin with
// the desk's furniture type: three boxes (a teacher, two materials), the cost or the countdown,
// the develop / speed-up / result buttons, a horizontal list of teachers or of materials for the
// box being filled, the result pop-up and the confirm pop-up of the market. Built by "ui/50025";
// the controller owns its object. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/ui/VLUIBaseView.h"
#include "game/ui/main/XUIStylePanel.h"
#include "game/ui/widget/IXLoopScrollItemVo.h"

namespace eng {
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace eng
class XMarketRefreshPop;
class XMaterialVo;
class XTeacherVo;
class XTeacherPo;
class XBookRDTeacherItem;
class XBookRDMaterialItem;

// Tells which of the two lists a box opens and which cell taps it accepts.
enum class XTeachingRDSelectEnum : int32_t { Teacher = 0, Material = 1 };

// A teacher of the research and work panels' lists.
struct XBookRDTeacherItemVo : public IXLoopScrollItemVo<int32_t> {
    // The teacher's id, or 0 without a record. Lookups go by it, and it is the last tie-break of
    // the list order.
    int32_t KeyID() const override;
    // Not owned. The list controller makes no entry for a teacher without config, so it is set in
    // each listed entry.
    const XTeacherVo* TeacherVo = nullptr;
    // Shared with the player's data, so Activity reads the live state, and a change there needs a
    // redraw but no copying.
    std::shared_ptr<XTeacherPo> TeacherPo;
    // Time left as of the last computation. It is not live: UpdateCoolTime renews it only for a
    // cooling teacher that has a cell.
    int64_t CountdownTime = 0;
    // The cell now showing this entry, or null. SetVo of the cell maintains it; the pointer
    // doesn't keep the cell alive.
    XBookRDTeacherItem* View = nullptr;
    bool IsSelected() const { return m_IsSelected; }
    // Stores the flag and redraws the cell if there is one.
    void UpdateSelected(bool value);
    void UpdateCoolTime(int64_t now);
    // 0 free, 1 researching or resting, 2 out on a work task.
    int32_t Activity() const;

private:
    bool m_IsSelected = false;
};

// A material of the list. The entry outlives its place in the list while a box holds it, since the
// boxes share ownership.
struct XBookRDMaterialVo : public IXLoopScrollItemVo<int32_t> {
    int32_t KeyID() const override;
    const XMaterialVo* MaterialVo = nullptr;
    // Units still free to pick: the stock less those lying in the boxes. It is a copy, and
    // changing it doesn't touch the player's stock.
    int32_t Num = 0;
    XBookRDMaterialItem* View = nullptr;
    // To be called after each change of Num; the cell doesn't notice one by itself.
    void UpdateNumTxt();
};

// A reusable cell: Build makes it once, SetVo gives it another entry whenever the order changes.
// It owns a share of the entry while the entry only points back, so the two don't keep each other
// alive.
class XBookRDTeacherItem : public eng::Component {
public:
    static constexpr const char* WORKING = "正在工作";
    static constexpr const char* RESEARCHING = "研究中";
    static XBookRDTeacherItem* Build(eng::GameObject* parent);
    void SetVo(std::shared_ptr<XBookRDTeacherItemVo> vo);
    void Refresh();
    // The cheap redraw for the countdown; Refresh includes it.
    void UpdateTime();
    const std::shared_ptr<XBookRDTeacherItemVo>& Vo() const { return m_Vo; }
    eng::Text* TimeTxt() const { return m_TimeTxt; }
    eng::Button* Button() const { return m_Cell.button; }

private:
    void Click();
    XUIStylePanel::Cell m_Cell;
    eng::Text* m_Stars = nullptr;
    eng::Image* m_Tag = nullptr;
    eng::Text* m_TimeTxt = nullptr;
    // The entry on show; null until the first SetVo.
    std::shared_ptr<XBookRDTeacherItemVo> m_Vo;
};

class XBookRDMaterialItem : public eng::Component {
public:
    static XBookRDMaterialItem* Build(eng::GameObject* parent);
    void SetVo(std::shared_ptr<XBookRDMaterialVo> vo);
    void Refresh();
    const std::shared_ptr<XBookRDMaterialVo>& Vo() const { return m_Vo; }
    eng::Text* NumTxt() const { return m_NumTxt; }
    eng::Button* Button() const { return m_Cell.button; }

private:
    void Click();
    XUIStylePanel::Cell m_Cell;
    eng::Text* m_NumTxt = nullptr;
    std::shared_ptr<XBookRDMaterialVo> m_Vo;
};

// One slot of the recipe. It stores no pick, only what it looks like; the picked entries are held
// by the controller.
class XTeachingRDSelectBox : public eng::Component {
public:
    int32_t BoxID() const { return m_BoxID; }
    XTeachingRDSelectEnum Type() const { return m_Type; }
    bool IsSelected() const;
    void SetSelected(bool value);
    // Empty name: the content picture goes; otherwise the icon from that atlas.
    void ChangeImg(const std::string& iconName, int32_t atlasId);
    bool HasImg() const;
    eng::Button* Button() const { return m_Button; }

private:
    // Build of the panel fills the private widget pointers directly, so they have no setters.
    friend class XBookRDPanel;
    // 0 for the teacher, 1 and 2 for the materials; equal to the position in SelectBoxs.
    int32_t m_BoxID = 0;
    XTeachingRDSelectEnum m_Type = XTeachingRDSelectEnum::Teacher;
    // Enabled means filled.
    eng::Image* m_Img = nullptr;
    eng::Image* m_Placeholder = nullptr;
    eng::Image* m_Select = nullptr;
    eng::Button* m_Button = nullptr;
};

// The result pop-up. It lives as long as the panel and is only opened and closed, so one object
// serves all results.
class XTeacbookMergePop : public eng::Component {
public:
    static XTeacbookMergePop* Build(eng::GameObject* parent);
    void Show(const std::string& name, const std::string& iconName, int32_t atlasId);
    void Close();
    bool IsOpen() const;
    eng::Text* NameTxt() const { return m_NameTxt; }
    eng::Button* CloseBtn() const { return m_CloseBtn; }

private:
    eng::Text* m_NameTxt = nullptr;
    eng::Image* m_Img = nullptr;
    eng::Button* m_CloseBtn = nullptr;
};

// "-50 🪙" rising from the speed-up button; gone after 0.5 s or when disabled.
class XBookRDGoldText : public eng::Component {
public:
    // The object destroys itself, so a caller must not keep the returned pointer.
    static XBookRDGoldText* Spawn(eng::GameObject* parent, eng::Vec2 pos, const std::string& text);

protected:
    void Start() override;
    void OnDisable() override;
};

// Holds the widgets and offers small update methods, but decides nothing: which buttons, rows and
// lists are visible is set from outside by the controller.
class XBookRDPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50025";
    // Guide element ids: teacher cells, material cells, and the develop, video speed-up and
    // result buttons.
    static constexpr int32_t GUIDE_TEACHER_CELL = 2501;
    static constexpr int32_t GUIDE_MATERIAL_CELL = 2502;
    static constexpr int32_t GUIDE_DEVELOP = 2503;
    static constexpr int32_t GUIDE_VIDEO_SPEED_UP = 2504;
    static constexpr int32_t GUIDE_RESULT = 2505;
    static constexpr const char* TITLE = "研发教材";
    static constexpr float HEIGHT = 900.0f;
    // Stands in the cost row while the recipe is incomplete, when there is no teacher level to
    // compute a cost from.
    static constexpr const char* NO_COST = "??????";

    // Has to run before the view is created from TEMPLATE; the controller does it in its
    // constructor.
    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    void UpdateRDTimeTxt(int64_t seconds);
    // Formats the amount and passes it on to the text version, which also sets the colour.
    void UpdateRDGoldTxt(int64_t gold, bool isSufficient);
    void UpdateRDGoldTxt(const std::string& text, bool isSufficient);
    void SpawnGoldText();

    XTeacbookMergePop* TeacbookMergePop() const { return m_TeacbookMergePop; }
    XMarketRefreshPop* MarketRefreshPop() const { return m_MarketRefreshPop; }
    const XUIStylePanel::ActionButton& DevelopBtn() const { return m_DevelopBtn; }
    const XUIStylePanel::ActionButton& GoldSpeedUpBtn() const { return m_GoldSpeedUpBtn; }
    const XUIStylePanel::ActionButton& VideoSpeedUpBtn() const { return m_VideoSpeedUpBtn; }
    const XUIStylePanel::ActionButton& RDResultBtn() const { return m_RDResultBtn; }
    eng::GameObject* RDGold() const { return m_RDGold; }
    eng::GameObject* RDTime() const { return m_RDTime; }
    eng::Text* RDGoldTxt() const { return m_RDGoldTxt; }
    eng::Text* RDTimeTxt() const { return m_RDTimeTxt; }
    // Always in the order teacher, first material, second material; callers index it directly.
    const std::vector<XTeachingRDSelectBox*>& SelectBoxs() const { return m_SelectBoxs; }
    const XUIStylePanel::List& TeacherScrollRect() const { return m_TeacherList; }
    const XUIStylePanel::List& MaterialScrollRect() const { return m_MaterialList; }
    eng::GameObject* TeacherListRoot() const { return m_TeacherRoot; }
    eng::GameObject* MaterialListRoot() const { return m_MaterialRoot; }
    eng::Button* CloseBtn() const { return m_Frame.closeBtn; }

    void Show() override;

private:
    XUIStylePanel::Frame m_Frame;
    // The two colours of the cost row, set in Build and chosen by whether the gold suffices.
    eng::Color m_GoldTxtNormal;
    eng::Color m_GoldTxtBan;
    XTeacbookMergePop* m_TeacbookMergePop = nullptr;
    XUIStylePanel::ActionButton m_DevelopBtn, m_GoldSpeedUpBtn, m_RDResultBtn, m_VideoSpeedUpBtn;
    eng::GameObject* m_RDGold = nullptr;
    eng::GameObject* m_RDTime = nullptr;
    eng::Text* m_RDGoldTxt = nullptr;
    eng::Text* m_RDTimeTxt = nullptr;
    // Filled once by Build; the position equals the BoxID.
    std::vector<XTeachingRDSelectBox*> m_SelectBoxs;
    XUIStylePanel::List m_TeacherList, m_MaterialList;
    eng::GameObject* m_TeacherRoot = nullptr;
    eng::GameObject* m_MaterialRoot = nullptr;
    XMarketRefreshPop* m_MarketRefreshPop = nullptr;
};
