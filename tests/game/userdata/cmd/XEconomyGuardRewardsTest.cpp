// More rules of the economy that each used to survive a one-line change with every test green:
// the work-task success roll and its star bonus, the failed-task reward factor, work prestige
// raising the school level, when fragments cover a teacher's remaining stars, and what a research
// of an owned textbook yields.
#include "game/userdata/cmd/EconomyFixture.h"

#include "engine/core/Random.h"
#include "game/config/XTeacbookMergeVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/userdata/XBookRDType.h"
#include "game/userdata/cmd/XPrestigeCMD.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XTeacbookMergeMSG.h"
#include "game/userdata/rule/XTeacbookMgr.h"
#include "game/userdata/rule/XTeacherLotteryConfirmMSG.h"
#include "game/userdata/rule/XWorkTaskMgr.h"

namespace {

// The first seed whose first success draw is `draw`, so a roll can be placed on either side of a
// chance's edge.
int32_t SeedForFirstDraw(int32_t draw) {
    for (int32_t seed = 1; seed < 2000000; ++seed)
        if (eng::Random(seed).Range(0, 10000) == draw) return seed;
    ADD_FAILURE() << "no seed draws " << draw;
    return 0;
}

class XEconomyGuardRewardsTest : public EconomyFixture {
protected:
    // 20007 has two star upgrades, so the remaining ones are a real sum.
    std::string TeacherTable() const override {
        std::string t = EconomyFixture::TeacherTable();
        t.pop_back();
        return t + R"(,{"id":20007,"level":2,"weight":1,"bonus":100,"upgrade":[
            {"gold":10,"prestige":0,"fragmentNum":3},{"gold":10,"prestige":0,"fragmentNum":2}]}])";
    }
    void LoadTables() override {
        EconomyFixture::LoadTables();
        Table<XTeacbookVoCfgMgr>(R"([{"id":6002,"level":3,"upgrade":[
            {"upGold":0,"upPrestige":0,"upFragmentNum":0,"upFragmentID":9104,"prestige":40,"gold":20}]}])");
        Table<XTeacbookMergeVoCfgMgr>(R"([{"id":7002,"material1":9003,"material2":9007,"teacher":20001,
            "teacherLevel":-1,"teacbook":6002,"probability":1.0}])");
    }
    void Teacher(int32_t id, int32_t stars) {
        XMainDataMgr::SP()->UnLockTeacher(id);
        Main().GetTeacherPo(id)->SetStarLevel(stars);
    }
    // Runs the eight-hour task of slot 0 with `teachers` and ends it with video speed-ups; the
    // ending one rolls `draw`. Returns the finished state.
    int FinishSlotZero(std::vector<int32_t> teachers, int32_t draw) {
        Send(XEvent::UD_WorkTaskStart, VLArgs::Of(int32_t{0}, std::make_shared<std::vector<int32_t>>(teachers)));
        auto task = XTaskDataMgr::SP()->TaskWorks()[0];
        EXPECT_EQ(task->TaskState(), 1);
        XWorkTaskMgr::SuccessGenerator().InitState(SeedForFirstDraw(draw));
        for (int i = 0; i < 3; ++i) Send(XEvent::UD_WorkTaskSpeedUp, VLArgs::Of(int32_t{0}));
        return task->TaskState();
    }
};

TEST_F(XEconomyGuardRewardsTest, WorkTaskSuccessRollAddsFourHundredPerStar) {
    // The task's 5000 plus 400 for each of 1 + 2 stars: success below 6200.
    struct Case {
        std::vector<int32_t> teachers;
        int32_t draw;
        int state;
    } cases[] = {
        {{20001, 20007}, 6199, 2}, {{20001, 20007}, 6200, 3}, {{}, 4999, 2}, {{}, 5000, 3}, {{20001}, 5399, 2}};
    Teacher(20001, 1);
    Teacher(20007, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "teachers " << c.teachers.size() << ", draw " << c.draw);
        EXPECT_EQ(FinishSlotZero(c.teachers, c.draw), c.state);
        XTaskDataMgr::SP()->MutableTaskWorks()[0]->SetTaskState(0); // waiting again for the next case
        XTaskDataMgr::SP()->MutableTaskWorks()[0]->SetTeachers({});
    }
}

TEST_F(XEconomyGuardRewardsTest, FailedWorkTaskPaysFourFifthsOfTheReward) {
    // Rarities 0, 1 and 2 add 1 + 3 + 5: a factor of 109 %, of which a failure keeps 80 %.
    Teacher(20001, 0);
    Teacher(20005, 0);
    Teacher(20003, 0);
    XPrestigeCMD::Execute(50);
    ASSERT_EQ(FinishSlotZero({20001, 20005, 20003}, 9999), 3);
    Send(XEvent::UD_WorkTaskReceive, VLArgs::Of(int32_t{0}));
    // Task 6: 10 gold per prestige point and 100 prestige, times 0.872.
    EXPECT_EQ(Main().Gold(), 436);
    EXPECT_EQ(Main().Prestige(), 50 + 87);
}

TEST_F(XEconomyGuardRewardsTest, WorkPrestigeGoesThroughThePrestigeCommandAndRaisesTheSchoolLevel) {
    XPrestigeCMD::Execute(50);
    ASSERT_EQ(Main().SchoolLevel(), 0);
    ASSERT_EQ(FinishSlotZero({}, 0), 2);
    Send(XEvent::UD_WorkTaskReceive, VLArgs::Of(int32_t{0}));
    EXPECT_EQ(Main().Prestige(), 150);
    EXPECT_EQ(Main().SchoolLevel(), 1) << "150 prestige passes the 100 threshold";
    EXPECT_EQ(Count(XEvent::CB_SchoolLevel), 1);
}

TEST_F(XEconomyGuardRewardsTest, FragmentsCoverOnlyTheSumOfTheRemainingStarUpgrades) {
    // 20007's upgrades need 3 and then 2 fragments.
    struct Case {
        int32_t stars, fragments, type;
    } cases[] = {{0, 4, 1}, {0, 5, 2}, {1, 1, 1}, {1, 2, 2}, {2, 0, 2}};
    Teacher(20007, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars, " << c.fragments << " fragments");
        auto po = Main().GetTeacherPo(20007);
        po->SetStarLevel(c.stars);
        po->SetFragment(c.fragments);
        Main().AddTeacherLottery({20007});
        Send(XEvent::UD_TeacherLotteryConfirm);
        auto list = Last(XEvent::CB_TeacherLotteryConfirm)->GetShared<std::vector<XTeacherLotteryConfirmMSG>>(0);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(list->front().Type, c.type);
        EXPECT_EQ(po->Fragment(), c.type == 1 ? c.fragments + 2 : c.fragments);
    }
}

TEST_F(XEconomyGuardRewardsTest, ResearchOfAnOwnedTextbookGivesFiveFragmentsOfItsRarity) {
    Teacher(20001, 0);
    auto research = [&] {
        auto rd = std::make_shared<XBookRDPo>();
        rd->SetRDItems({20001, 9007, 9003});
        rd->SetRDType(static_cast<int32_t>(XBookRDType::End));
        Main().AddBookRD(20101, rd);
        Send(XEvent::UD_TeacbookMergeResult, VLArgs::Of(int32_t{20101}, false));
        return Last(XEvent::CB_TeacbookMergeResult)->GetShared<XTeacbookMergeMSG>(0);
    };
    auto first = research();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Type, 0);
    EXPECT_EQ(first->TeacbookID, 6002);
    EXPECT_EQ(Main().Prestige(), 40);

    const int32_t fragments = XMaterialMgr::GetMaterialNum(9104);
    auto second = research();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Type, 2);
    EXPECT_EQ(second->TeacbookID, -1);
    EXPECT_EQ(second->Num, 5);
    EXPECT_EQ(second->OtherID, 9104) << "a purple textbook's fragment";
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9104), fragments + 5);
    EXPECT_EQ(Main().Prestige(), 40) << "an owned textbook grants its prestige once";
}

} // namespace
