// The work panel on the real player data and shipped tables, driven by injected taps: the detail
// stays hidden until a row is chosen; at most three teachers; the daily limit keeps 开始外派
// disabled and the daily reset empties the choice; starting sends the chosen teachers; a working
// slot offers the video speed-up once; a rebuilt slot shows its own teachers; rewards show the
// slots that pay.
#include "game/ui/work/XWorkPanelCtrl.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "game/config/XWorkTaskVo.h"
#include "game/config/XWorkTaskVoCfgMgr.h"
#include "game/ui/ProgressionFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XTaskPo.h"

namespace {

constexpr int32_t TEACHERS[] = {20001, 20002, 20003, 20004};

class XWorkPanelCtrlTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        for (int32_t id : TEACHERS) XMainDataMgr::SP()->UnLockTeacher(id);
        ASSERT_GE(XTaskDataMgr::TaskPo()->TaskWorks().size(), 2u);
        m_Ctrl = Register<XWorkPanelCtrl>(XUIDefine::WorkPanel);
    }
    void Open() {
        Show(XUIDefine::WorkPanel);
        uitest::Frames(12);
    }
    XWorkNormalBoxCtrl* Box() const { return m_Ctrl->Normal(); }
    XWorkNormalTaskContent* Detail() const { return Box()->View()->TaskContent(); }
    void TapRow(size_t i) { Tap(Box()->TaskItems().at(i)->Button()); }
    void TapTeacher(int32_t id) {
        for (XBookRDTeacherItem* cell : Box()->TeacherCells())
            if (cell->Vo() && cell->Vo()->KeyID() == id) return Tap(cell->Button());
        ADD_FAILURE() << "no cell for teacher " << id;
    }
    std::vector<int32_t> Chosen() const {
        std::vector<int32_t> ids;
        for (const auto& t : Box()->SelectedTeachers()) ids.push_back(t->KeyID());
        return ids;
    }
    XTaskWorkPo& Slot(size_t i) const { return *XTaskDataMgr::TaskPo()->TaskWorks().at(i); }

    XWorkPanelCtrl* m_Ctrl = nullptr;
};

TEST_F(XWorkPanelCtrlTest, ChooseUpToThreeTeachersAndStart) {
    Open();
    EXPECT_FALSE(Detail()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Box()->View()->TaskCountText()->GetText(), "次数:0/20");
    TapRow(0);
    ASSERT_TRUE(eng::UITree::IsShown(Detail()->GetGameObject()));
    EXPECT_FALSE(Detail()->StartBtn().button->interactable);
    for (int32_t id : TEACHERS) TapTeacher(id);
    EXPECT_EQ(Chosen(), (std::vector<int32_t>{TEACHERS[0], TEACHERS[1], TEACHERS[2]}));
    EXPECT_FALSE(Box()->TeacherCells().empty());
    EXPECT_TRUE(Detail()->StartBtn().button->interactable);
    EXPECT_EQ(Detail()->TeacherBoxs()[2]->TeacherID(), TEACHERS[2]);

    // A tap on a filled box gives that teacher back.
    Tap(Detail()->TeacherBoxs()[1]->Button());
    EXPECT_EQ(Chosen(), (std::vector<int32_t>{TEACHERS[0], TEACHERS[2]}));
    EXPECT_EQ(Detail()->TeacherBoxs()[2]->TeacherID(), -1);

    Tap(Detail()->StartBtn().button);
    EXPECT_EQ(Slot(0).TaskState(), 1);
    EXPECT_EQ(Slot(0).Teachers(), (std::vector<int32_t>{TEACHERS[0], TEACHERS[2]}));
    EXPECT_EQ(Box()->View()->TaskCountText()->GetText(), "次数:1/20");
    EXPECT_TRUE(eng::UITree::IsShown(Detail()->SpeedUpBtn().Go()));
    EXPECT_FALSE(eng::UITree::IsShown(Detail()->StartBtn().Go()));
    // The teachers out on the task no longer answer a tap.
    TapRow(1);
    TapTeacher(TEACHERS[0]);
    EXPECT_TRUE(Chosen().empty());
}

TEST_F(XWorkPanelCtrlTest, DailyLimitDisablesStartAndTheDailyResetEmptiesTheChoice) {
    XTaskDataMgr::SP()->SetTaskWorkCount(20);
    Open();
    TapRow(0);
    TapTeacher(TEACHERS[1]);
    EXPECT_EQ(Chosen().size(), 1u);
    EXPECT_FALSE(Detail()->StartBtn().button->interactable);
    Tap(Detail()->StartBtn().button);
    EXPECT_EQ(Slot(0).TaskState(), 0);

    XTaskDataMgr::SP()->SetTaskWorkCount(0);
    XEventManager::SendEvent(XEvent::CB_WorkTask24Hour, VLArgs());
    EXPECT_EQ(Box()->View()->TaskCountText()->GetText(), "次数:0/20");
    EXPECT_TRUE(Chosen().empty());
    ASSERT_FALSE(Box()->Teachers().empty());
    for (const auto& t : Box()->Teachers()) EXPECT_FALSE(t->IsSelected()) << t->KeyID();
}

TEST_F(XWorkPanelCtrlTest, SpeedUpOnceAndARebuiltSlotShowsItsOwnTeachers) {
    Open();
    TapRow(0);
    TapTeacher(TEACHERS[0]);
    Tap(Detail()->StartBtn().button);
    ASSERT_EQ(Slot(0).TaskState(), 1);
    m_VideoWatched = false;
    Tap(Detail()->SpeedUpBtn().button);
    EXPECT_EQ(m_Videos, std::vector<std::string>{XWorkNormalBoxCtrl::VIDEO_NAME});
    EXPECT_FALSE(Slot(0).IsSpeed());
    m_VideoWatched = true;
    Tap(Detail()->SpeedUpBtn().button);
    EXPECT_TRUE(Slot(0).IsSpeed());
    // Sped up once: no second offer while it still works (or the receive button if it is done).
    EXPECT_FALSE(eng::UITree::IsShown(Detail()->SpeedUpBtn().Go()));
    EXPECT_EQ(Chosen(), std::vector<int32_t>{TEACHERS[0]});

    // A fresh idle task in the slot: its detail shows no teachers.
    Slot(0).SetTaskState(0);
    Slot(0).SetTeachers({});
    XEventManager::SendEvent(XEvent::CB_WorkTaskRefresh, VLArgs::Of(int32_t(0)));
    EXPECT_TRUE(Chosen().empty());
    EXPECT_TRUE(eng::UITree::IsShown(Detail()->StartBtn().Go()));
}

TEST_F(XWorkPanelCtrlTest, RewardsShowOnlyWhatTheTaskPays) {
    // Gold in slot 0, prestige in slot 1, the first item in slot 2, each only when paid.
    Open();
    TapRow(0);
    const XWorkTaskVo* shown = Box()->TaskItems()[0]->Vo()->WorkTaskVo;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Detail()->RewardItems()[0]->GetGameObject()->IsActiveSelf(), shown->Gold() > 0);
    EXPECT_EQ(Detail()->RewardItems()[1]->GetGameObject()->IsActiveSelf(), shown->Prestige() > 0);
    EXPECT_EQ(Detail()->RewardItems()[2]->GetGameObject()->IsActiveSelf(), !shown->Items().empty());
    const std::string base = std::to_string(static_cast<int64_t>(shown->Probability()) * 100 / 10000) + "% + ";
    EXPECT_EQ(Detail()->TaskProbabilityTxt()->GetText(), "成功 " + base + "0%");
}

} // namespace
