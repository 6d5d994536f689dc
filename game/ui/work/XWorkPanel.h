// The view of the work panel (screen 50017): the house frame with one pill tab and its box. The
// box holds the "次数" count, the rows of the work-task slots, the detail area of the chosen
// slot (name, time, description, rewards, the chosen teachers' bonuses, three teacher boxes, the
// seal and the start / speed-up / receive buttons) and the list of teachers. Built by
// "ui/50017"; the controller owns its object. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/VLUIBaseView.h"
#include "game/ui/main/XUIStylePanel.h"

namespace eng {
class Button;
class Image;
class Text;
// A shared_ptr can be held to an incomplete type, so this declaration is enough for the seal
// sprites.
struct Sprite;
} // namespace eng
class XToggleTab;
class XTaskWorkPo;
class XWorkTaskVo;

// Joins the changing state of one task, shared with its other holders, to its config row, which is
// only borrowed and must outlive the record. A row checks both pointers, as either may be null.
struct XWorkTaskItemVo {
    std::shared_ptr<XTaskWorkPo> TaskWorkPo;
    const XWorkTaskVo* WorkTaskVo = nullptr;
    int32_t TaskIndex = 0;
};

// One row of the task list. It has to come from Build, which creates the widgets the other methods
// write to without a null check. SetData then gives it a record, Refresh follows a state change,
// and UpdateTime has to be called again and again while the task runs, because the row has no
// clock of its own.
class XWorkTaskItem : public eng::Component {
public:
    // Also sets the height of the visible list area in XWorkPanel::Build.
    static constexpr float HEIGHT = 76.0f;
    static XWorkTaskItem* Build(eng::GameObject* parent);
    void SetData(std::shared_ptr<XWorkTaskItemVo> vo);
    void Refresh();
    void UpdateTime(int64_t now);
    void UpdateTag();
    const std::string& CurTaskTime() const { return m_CurTaskTime; }
    const std::shared_ptr<XWorkTaskItemVo>& Vo() const { return m_Vo; }
    std::function<void(XWorkTaskItem*)> onClickAction;
    eng::Button* Button() const { return m_Cell.button; }
    eng::Text* TaskTime() const { return m_TaskTime; }
    void SetCurrent(bool current) { XUIStylePanel::SetSelected(m_Cell, current); }

private:
    XUIStylePanel::Cell m_Cell;
    // Borrowed pointers to widgets in the row's object tree; null until Build sets them.
    eng::Text* m_TaskName = nullptr;
    eng::Text* m_TaskTime = nullptr;
    eng::Image* m_Tag = nullptr;
    std::shared_ptr<XWorkTaskItemVo> m_Vo;
    // Last time text, kept so that Refresh can write it again while a task is running.
    std::string m_CurTaskTime;
};

// A place for one chosen teacher. It keeps only the id and the picture; checking for duplicates or
// a teacher already at work is left to its user.
class XWorkNormalTeacherSelectBox : public eng::Component {
public:
    int32_t TeacherID() const { return m_TeacherID; }
    void ChangeTeacher(int32_t id, const std::string& iconName);
    void ClearBox();
    std::function<void(XWorkNormalTeacherSelectBox*)> onClickAction;
    eng::Button* Button() const { return m_Button; }

private:
    // XWorkPanel::Build fills the private widget pointers directly, so no setters are needed.
    friend class XWorkPanel;
    eng::Image* m_Img = nullptr;
    eng::Button* m_Button = nullptr;
    int32_t m_TeacherID = -1;
};

class XWorkRewardItem : public eng::Component {
public:
    void SetData(const std::string& iconName, int64_t num);
    eng::Text* NumTxt() const { return m_Num; }

private:
    friend class XWorkPanel;
    eng::Image* m_Img = nullptr;
    eng::Text* m_Num = nullptr;
};

struct XWorkNormalRewardItemVo {
    // Despite the name, this is passed to the atlas manager as a sprite name.
    std::string IconUrl;
    int64_t Num = 0;
    // False hides the slot even when an icon and an amount are set.
    bool IsActive = false;
};

// The detail area of the chosen task. Only the reward slots and the seal have update methods here;
// texts, buttons and teacher boxes are handed out through the accessors for the controller to
// fill.
class XWorkNormalTaskContent : public eng::Component {
public:
    int WorkRewardItemsLength() const { return static_cast<int>(m_RewardItems.size()); }
    eng::Vec2 GetRewardItemPosition(int index) const; // screen pixels of the reward slot
    void UpdateRewardItems(const std::vector<XWorkNormalRewardItemVo>& list);
    void UpdateSeal(int32_t state);

    eng::Text* TaskName() const { return m_TaskName; }
    eng::Text* TaskTimeTxt() const { return m_TaskTimeTxt; }
    eng::Text* TaskDisTxt() const { return m_TaskDisTxt; }
    eng::Text* TaskIncomeTxt() const { return m_TaskIncomeTxt; }
    eng::Text* TaskProbabilityTxt() const { return m_TaskProbabilityTxt; }
    const XUIStylePanel::ActionButton& SpeedUpBtn() const { return m_SpeedUpBtn; }
    const XUIStylePanel::ActionButton& ReceiveBtn() const { return m_ReceiveBtn; }
    const XUIStylePanel::ActionButton& StartBtn() const { return m_StartBtn; }
    const std::vector<XWorkRewardItem*>& RewardItems() const { return m_RewardItems; }
    const std::vector<XWorkNormalTeacherSelectBox*>& TeacherBoxs() const { return m_TeacherBoxs; }
    eng::Image* TaskSeal() const { return m_TaskSeal; }

private:
    friend class XWorkPanel;
    eng::Text* m_TaskName = nullptr;
    eng::Text* m_TaskTimeTxt = nullptr;
    XUIStylePanel::ActionButton m_SpeedUpBtn, m_ReceiveBtn, m_StartBtn;
    eng::Text* m_TaskDisTxt = nullptr;
    std::vector<XWorkRewardItem*> m_RewardItems;
    eng::Text* m_TaskIncomeTxt = nullptr;
    eng::Text* m_TaskProbabilityTxt = nullptr;
    std::vector<XWorkNormalTeacherSelectBox*> m_TeacherBoxs;
    eng::Image* m_TaskSeal = nullptr;
    // Needs two entries; with fewer, UpdateSeal switches the seal on or off but leaves its sprite
    // alone.
    std::vector<std::shared_ptr<eng::Sprite>> m_TaskSealSprites;
};

// Groups the widgets of the one tab and holds no logic; Build sets every pointer.
class XWorkNormalBox : public eng::Component {
public:
    eng::Text* TaskCountText() const { return m_TaskCountText; }
    const XUIStylePanel::List& TaskScrollView() const { return m_TaskScrollView; }
    XWorkNormalTaskContent* TaskContent() const { return m_TaskContent; }
    const XUIStylePanel::List& TaskTeacherScrollView() const { return m_TaskTeacherScrollView; }

private:
    friend class XWorkPanel;
    eng::Text* m_TaskCountText = nullptr;
    XUIStylePanel::List m_TaskScrollView;
    XWorkNormalTaskContent* m_TaskContent = nullptr;
    XUIStylePanel::List m_TaskTeacherScrollView;
};

class XWorkPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50017";
    static constexpr const char* TITLE = "外派工作";
    // The task list and detail hang from the top of the box while the teacher list stands on its
    // bottom, so a smaller height closes the gap between them.
    static constexpr float HEIGHT = 1040.0f;

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    const std::vector<XToggleTab*>& Tabs() const { return m_Tabs; }
    const std::vector<eng::GameObject*>& Boxs() const { return m_Boxs; }
    eng::Button* CloseBtn() const { return m_Frame.closeBtn; }
    void Show() override;

private:
    XUIStylePanel::Frame m_Frame;
    // Tabs and boxes are borrowed from the panel's object tree and are meant to match by index.
    std::vector<XToggleTab*> m_Tabs;
    std::vector<eng::GameObject*> m_Boxs;
};
