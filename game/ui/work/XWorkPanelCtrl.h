// The controller of the work panel (screen 50017), opened by the HUD's 工作 button: rows of the
// work-task slots, the detail of the chosen one, up to three free teachers chosen from the
// teacher list (the research panel's cells), and the start (UD_WorkTaskStart), speed-up (the
// "外派任务加速" video, UD_WorkTaskSpeedUp) and receive (reward flights, UD_WorkTaskReceive)
// buttons, each checking the slot's state again on click. The tab controller and its
// subscriptions live as long as the controller; its 1-second tick runs only while shown.
// Registered once by XUIDefine; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/bookrd/XBookRDPanel.h"
#include "game/ui/work/XWorkPanel.h"

class XWorkBoxCtrl {
public:
    virtual ~XWorkBoxCtrl() = default;
    virtual void Init(eng::GameObject* box) { m_Go = box; }
    virtual void Show() {
        if (m_Go) m_Go->SetActive(true);
        m_IsShow = true;
    }
    virtual void Close() {
        if (m_Go) m_Go->SetActive(false);
        m_IsShow = false;
    }
    bool IsShow() const { return m_IsShow; }

protected:
    eng::Ref<eng::GameObject> m_Go;
    bool m_IsShow = false;
};

class XWorkNormalBoxCtrl : public XWorkBoxCtrl {
public:
    static constexpr const char* VIDEO_NAME = "外派任务加速";
    static constexpr int32_t DAILY_LIMIT = 20;
    static constexpr int32_t GOLD_ID = 9201;
    static constexpr int32_t PRESTIGE_ID = 9202;
    using TeacherVo = std::shared_ptr<XBookRDTeacherItemVo>;

    ~XWorkNormalBoxCtrl() override;
    void Init(eng::GameObject* box) override;
    void Show() override;
    void Close() override;

    XWorkNormalBox* View() const { return m_View.Get(); }
    const std::vector<XWorkTaskItem*>& TaskItems() const { return m_TaskItems; }
    XWorkTaskItem* CurWorkTaskItem() const { return m_curWorkTaskItem; }
    const std::vector<TeacherVo>& SelectedTeachers() const { return m_WorkTaskSelectTeachers; }
    const std::vector<TeacherVo>& Teachers() const { return m_TeacherData; }
    const std::vector<XBookRDTeacherItem*>& TeacherCells() const { return m_TeacherCells; }

private:
    int32_t CurState() const;
    void UpdateTaskCount();
    void UpdateTimes(float dt = 0);
    void RefreshTeachers();
    void ClickRow(XWorkTaskItem* item);
    void DetailRefresh();
    void UpdateBonuses();
    void UpdateRewards();
    void UpdateBoxes();
    void UpdateButtons();
    void ClickBox(XWorkNormalTeacherSelectBox* box);
    void ClickStart();
    void ClickSpeedUp();
    void ClickReceive();
    TeacherVo FindTeacher(int32_t id) const;

    void On24Hour(const VLArgs& args);
    void OnTeacherUnLock(const VLArgs& args);
    void OnTaskRefresh(const VLArgs& args);
    void OnTaskComplete(const VLArgs& args);
    void OnTaskStart(const VLArgs& args);
    void OnTaskReceive(const VLArgs& args);
    void OnTeacherClick(const VLArgs& args);

    eng::Ref<XWorkNormalBox> m_View;
    std::vector<XWorkTaskItem*> m_TaskItems;
    std::vector<TeacherVo> m_TeacherData;
    std::vector<XBookRDTeacherItem*> m_TeacherCells;
    XWorkTaskItem* m_curWorkTaskItem = nullptr;
    std::vector<XWorkNormalRewardItemVo> m_WorkTaskRewardItemData;
    std::vector<TeacherVo> m_WorkTaskSelectTeachers;
    bool m_Subscribed = false;
};

class XWorkPanelCtrl : public VLUICtrlTemplate<XWorkPanel> {
public:
    explicit XWorkPanelCtrl(const VLUIVo& vo);
    XWorkNormalBoxCtrl* Normal() const { return m_Normal; }
    XWorkBoxCtrl* CurTab() const { return m_CurTab; }

protected:
    void created() override;
    void showed() override;
    void hided() override;

private:
    void OnTab(int32_t index);
    std::vector<std::unique_ptr<XWorkBoxCtrl>> m_TabCtrl;
    XWorkNormalBoxCtrl* m_Normal = nullptr;
    XWorkBoxCtrl* m_CurTab = nullptr;
};
