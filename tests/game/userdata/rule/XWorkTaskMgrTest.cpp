// Work tasks: pools by prestige, the day's start limit, speed-ups, completion and collection.
#include "game/userdata/cmd/EconomyFixture.h"

#include "game/userdata/cmd/XPrestigeCMD.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XWorkTaskMgr.h"
#include "game/userdata/time/XTimeMgr.h"

using XWorkTaskMgrTest = EconomyFixture;

namespace {
// The slot travels first and the teachers second, in a shared vector that may be empty.
VLArgs StartArgs(int slot, std::vector<int32_t> teachers) {
    return VLArgs::Of(slot, std::make_shared<std::vector<int32_t>>(std::move(teachers)));
}
} // namespace

TEST_F(XWorkTaskMgrTest, FirstRunSlotsAndPoolsFollowPrestige) {
    const auto& works = XTaskDataMgr::SP()->TaskWorks();
    ASSERT_EQ(works.size(), 5u);
    EXPECT_EQ(works[0]->TaskID(), 6);                      // slot 0 always draws from level 4
    for (const auto& w : works) EXPECT_NE(w->TaskID(), 3); // locked behind 1000 prestige
    EXPECT_EQ(XWorkTaskMgr::Pool(1).size(), 1u);
    XPrestigeCMD::Execute(1000);
    bool sawUnlocked = false;
    // Draws are random, so one miss proves nothing: the loop stops at the first task 3 and gives
    // up after 200 draws.
    for (int i = 0; i < 200 && !sawUnlocked; ++i) sawUnlocked = XWorkTaskMgr::RandomWorkTask(1)->ID() == 3;
    EXPECT_TRUE(sawUnlocked);
    EXPECT_EQ(XWorkTaskMgr::Pool(1).size(), 2u);
}

TEST_F(XWorkTaskMgrTest, TwentyStartsADay) {
    for (int i = 0; i < 21; ++i) {
        Send(XEvent::UD_WorkTaskStart, StartArgs(1, {}));
        // Frees the slot each round, so the 21st start meets the day's limit and not a running
        // task.
        XTaskDataMgr::SP()->MutableTaskWorks()[1]->SetTaskState(0); // as if collected
    }
    EXPECT_EQ(XTaskDataMgr::SP()->TaskWorkCount(), 20);
    EXPECT_EQ(Count(XEvent::CB_WorkTaskStart), 20);
    Advance(86400);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(XTaskDataMgr::SP()->TaskWorkCount(), 0);
    Send(XEvent::UD_WorkTaskStart, StartArgs(1, {}));
    EXPECT_EQ(XTaskDataMgr::SP()->TaskWorkCount(), 1);
}

TEST_F(XWorkTaskMgrTest, EightHourTaskSpeedUpsAndCollection) {
    XMainDataMgr::SP()->UnLockTeacher(20003); // rarity 2
    Send(XEvent::UD_WorkTaskStart, StartArgs(0, {20003}));
    EXPECT_TRUE(Main().GetTeacherPo(20003)->IsWorkTask());
    auto task = XTaskDataMgr::SP()->TaskWorks()[0];
    const int64_t now = XTimeManager::CurTime();
    Send(XEvent::UD_WorkTaskSpeedUp, VLArgs::Of(0));
    // A speed-up moves the start time back instead of shortening the task: 28800 s left become
    // 14400, then 7200, and the third call finishes it.
    EXPECT_EQ(task->TaskTime() + 28800 - now, 14400);
    Send(XEvent::UD_WorkTaskSpeedUp, VLArgs::Of(0));
    EXPECT_EQ(task->TaskTime() + 28800 - now, 7200);
    Send(XEvent::UD_WorkTaskSpeedUp, VLArgs::Of(0));
    // Finishing may end in success (2) or failure (3), so both are accepted here and the reward
    // below is worked out for either.
    EXPECT_TRUE(task->TaskState() == 2 || task->TaskState() == 3);
    EXPECT_EQ(task->TaskTime(), 0);
    EXPECT_TRUE(task->IsSpeed());
    Send(XEvent::UD_WorkTaskSpeedUp, VLArgs::Of(0)); // finished: ignored
    EXPECT_EQ(Count(XEvent::CB_WorkTaskRefresh), 3);

    XPrestigeCMD::Execute(50);
    // Read before collecting, because the reward both depends on prestige and raises it. With 50
    // prestige the gold is 500 times the factor: 525 at 1.05, or 420 at 0.84 after a failure.
    int64_t prestigeBefore = Main().Prestige();
    bool failed = task->TaskState() == 3;
    Send(XEvent::UD_WorkTaskReceive, VLArgs::Of(0));
    float factor = failed ? 105.0f * 0.8f * 0.01f : 105.0f * 0.01f;
    // Repeats the float arithmetic and the truncating cast, since a product a hair under a whole
    // number loses one. Comparing the total also means the player must hold no gold beforehand.
    EXPECT_EQ(Main().Gold(), static_cast<int32_t>(factor * static_cast<float>(prestigeBefore * 10)));
    EXPECT_EQ(Main().Prestige(), prestigeBefore + static_cast<int32_t>(factor * 100.0f));
    EXPECT_FALSE(Main().GetTeacherPo(20003)->IsWorkTask());
    EXPECT_EQ(task->TaskState(), 0);
    EXPECT_TRUE(task->Teachers().empty());
    int64_t gold = Main().Gold();
    Send(XEvent::UD_WorkTaskReceive, VLArgs::Of(0)); // nothing finished to collect
    EXPECT_EQ(Main().Gold(), gold);
    EXPECT_EQ(Count(XEvent::CB_WorkTaskReceive), 1);
}

TEST_F(XWorkTaskMgrTest, ClockCompletesRunningTasksAsSuccessful) {
    Send(XEvent::UD_WorkTaskStart, StartArgs(2, {}));
    auto task = XTaskDataMgr::SP()->TaskWorks()[2];
    // One second short of 600, so the task has to be still running.
    Advance(599);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(task->TaskState(), 1);
    Advance(1);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(task->TaskState(), 2);
    EXPECT_EQ(Last(XEvent::CB_WorkTaskComplete)->GetInt(0), 2);
}
