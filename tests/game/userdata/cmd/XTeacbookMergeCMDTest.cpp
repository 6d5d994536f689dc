// Textbook research: start, speed-ups, results, rests and upgrades.
#include "game/userdata/cmd/EconomyFixture.h"

#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XTeacbookMergeVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/userdata/cmd/XPrestigeCMD.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XTeacbookMergeMSG.h"
#include "game/userdata/time/XTimeMgr.h"

// The tables below pin one recipe, 9003 with 9007 by teacher 20001 for textbook 6001, at
// probability 0, so an ordinary result with it fails and only the tutorial flag brings the book.
// The aliases after the class give the upgrade and guide tests suites of their own on the same
// tables.
class XTeacbookMergeCMDTest : public EconomyFixture {
protected:
    void LoadTables() override {
        EconomyFixture::LoadTables();
        // Only 1001 names textbook 6001, so that is the monster whose income the tests read once
        // the book is owned.
        Table<XMonsterVoCfgMgr>(
            R"([{"id":1001,"time":1000,"gold":100,"teacbook":6001},{"id":1002,"time":1000,"gold":100}])");
        // The two upgrade entries are levels 0 and 1. Their prestige and gold are totals for the
        // level, not increments: income goes from 20 to 50 and prestige from 10 to 30, not to 70
        // and 40. The first entry applies as soon as the book is gained; the second costs 100 gold
        // and two 9105.
        Table<XTeacbookVoCfgMgr>(R"([{"id":6001,"level":5,"upgrade":[
            {"upGold":0,"upPrestige":0,"upFragmentNum":0,"upFragmentID":9105,"prestige":10,"gold":20},
            {"upGold":100,"upPrestige":0,"upFragmentNum":2,"upFragmentID":9105,"prestige":30,"gold":50}]}])");
        Table<XTeacbookMergeVoCfgMgr>(R"([{"id":7001,"material1":9003,"material2":9007,"teacher":20001,
            "teacherLevel":-1,"teacbook":6001,"probability":0.0}])");
    }
    // The list order is fixed: teacher first, then the two materials. The materials themselves may
    // come in either order.
    VLArgs MergeArgs(int desk, int teacher, int m1, int m2, bool video = false) {
        return VLArgs::Of(desk, std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{teacher, m1, m2}), video);
    }
    std::shared_ptr<XBookRDPo> Rd(int desk) { return Main().GetBookRDPo(desk); }
};
using XTeacbookUpgradeCMDTest = XTeacbookMergeCMDTest;
using XGuideBookConditionTest = XTeacbookMergeCMDTest;

// At rarity 0 the price is 25 * 1500 prestige = 37500, below the 50000 cap, so 2500 of the 40000
// gold remain.
TEST_F(XTeacbookMergeCMDTest, StartTakesThePriceTheMaterialsAndTheTeacher) {
    XMainDataMgr::SP()->UnLockTeacher(20001); // rarity 0: 25 per prestige
    XPrestigeCMD::Execute(1500);
    SetGold(40000);
    Send(XEvent::UD_TeacbookMerge, MergeArgs(20101, 20001, 9007, 9003));
    ASSERT_NE(Rd(20101), nullptr);
    EXPECT_EQ(Main().Gold(), 40000 - 37500);
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9003), 0);
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9007), 0);
    EXPECT_EQ(Main().GetTeacherPo(20001)->DevType(), static_cast<int32_t>(XTeacherRDType::Dev));
    EXPECT_EQ(Count(XEvent::CB_TeacbookMerge), 1);
    EXPECT_EQ(Last(XEvent::CB_TeacherSitDesk)->GetInt(1), 20101);
    // A busy teacher, a taken desk or missing materials start nothing.
    Send(XEvent::UD_TeacbookMerge, MergeArgs(20102, 20001, 9003, 9007));
    // Desk 20102 is free here, so what refuses the start is the busy teacher, the spent materials
    // or the 2500 gold left against a price of 37500.
    EXPECT_EQ(Rd(20102), nullptr);
    EXPECT_EQ(Count(XEvent::CB_TeacbookMerge), 1);
}

// Prestige is 0, so the start itself costs nothing and the whole drop in gold comes from speed-ups
// at 50 each: 2000 - 1200 = 800.
TEST_F(XTeacbookMergeCMDTest, TwentyFourGoldSpeedUpsEndItAndAnEndedOneIgnoresMore) {
    XMainDataMgr::SP()->UnLockTeacher(20001);
    SetGold(2000);
    Send(XEvent::UD_TeacbookMerge, MergeArgs(20101, 20001, 9003, 9007));
    for (int i = 0; i < 23; ++i) Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(20101, false));
    EXPECT_EQ(Rd(20101)->RDType(), static_cast<int32_t>(XBookRDType::Dev));
    Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(20101, false));
    // An ended research stays on its desk with its time at 0 until a result is requested.
    EXPECT_EQ(Rd(20101)->RDType(), static_cast<int32_t>(XBookRDType::End));
    EXPECT_EQ(Rd(20101)->RDTime(), 0);
    EXPECT_EQ(Main().Gold(), 2000 - 24 * 50);
    // The 800 gold left would pay for another speed-up, so this one is refused because of the End
    // state and not for lack of money.
    Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(20101, false));
    EXPECT_EQ(Main().Gold(), 2000 - 24 * 50);
    EXPECT_EQ(Count(XEvent::CB_TeacbookMergeSpeedUp), 24);
}

TEST_F(XTeacbookMergeCMDTest, TutorialResultAlwaysSucceedsAndTheTeacherRests) {
    XMainDataMgr::SP()->UnLockTeacher(20001);
    // The monster has to be owned here, because its income buff is read after the book arrives.
    XMainDataMgr::SP()->UnLockMonster(1001);
    // Two stars shorten the rest from 7200 to 4800 seconds, 1200 for each star.
    Main().GetTeacherPo(20001)->SetStarLevel(2);
    Send(XEvent::UD_TeacbookMerge, MergeArgs(20101, 20001, 9007, 9003)); // searched as (9003, 9007)
    // With true, one speed-up ends the research, where the gold kind takes 24.
    Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(20101, true));
    Send(XEvent::UD_TeacbookMergeResult, VLArgs::Of(20101, true)); // probability 0, yet the tutorial wins
    auto msg = Last(XEvent::CB_TeacbookMergeResult)->GetShared<XTeacbookMergeMSG>(0);
    ASSERT_NE(msg, nullptr);
    // Type 0 reports a textbook in TeacbookID; type 1 reports a material, with its id in OtherID
    // and its amount in Num.
    EXPECT_EQ(msg->Type, 0);
    EXPECT_EQ(msg->TeacbookID, 6001);
    EXPECT_TRUE(Main().HasTeacbook(6001));
    EXPECT_EQ(Main().GetMonsterPo(1001)->TeacbookIncomeBuff(), 20);
    EXPECT_EQ(Main().GlobalAttributes()->TeacbookIncomeBuff(), 20); // golden textbook
    EXPECT_EQ(Main().Prestige(), 10);
    auto t = Main().GetTeacherPo(20001);
    EXPECT_EQ(t->DevType(), static_cast<int32_t>(XTeacherRDType::Cooling));
    EXPECT_EQ(t->DevTime(), 4800);
    // Collecting the result clears the desk, and the completion event carries None for it.
    EXPECT_EQ(Rd(20101), nullptr);
    EXPECT_EQ(Last(XEvent::CB_BookRDComplete)->GetEnum<XBookRDType>(1), XBookRDType::None);
}

TEST_F(XTeacbookMergeCMDTest, FailedRecipeReturnsAMaterialAndNoRecipeGivesPaper) {
    XMainDataMgr::SP()->UnLockTeacher(20001);
    XMainDataMgr::SP()->UnLockTeacher(20002);
    Send(XEvent::UD_TeacbookMerge, MergeArgs(20101, 20001, 9003, 9007));
    // A result is handed out only for an ended research; asking early sends no event and leaves
    // the research running.
    Send(XEvent::UD_TeacbookMergeResult, VLArgs::Of(20101, false)); // still running: nothing
    EXPECT_EQ(Count(XEvent::CB_TeacbookMergeResult), 0);
    Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(20101, true));
    Send(XEvent::UD_TeacbookMergeResult, VLArgs::Of(20101, false)); // probability 0: fails
    auto msg = Last(XEvent::CB_TeacbookMergeResult)->GetShared<XTeacbookMergeMSG>(0);
    EXPECT_EQ(msg->Type, 1);
    EXPECT_EQ(msg->Num, 1);
    // Both materials were at 0 after the start, so a count of 1 is exactly the returned piece. Its
    // id is read from the message, as it may be either of the two.
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(msg->OtherID), 1);
    // The first research used up the materials, so the second needs a new pair.
    XMaterialMgr::AddMaterial(9003, 1);
    XMaterialMgr::AddMaterial(9007, 1);
    // Teacher 20002 is free, while 20001 has just finished a research and has to rest.
    Send(XEvent::UD_TeacbookMerge, MergeArgs(20102, 20002, 9003, 9007)); // no recipe for 20002
    Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(20102, true));
    Send(XEvent::UD_TeacbookMergeResult, VLArgs::Of(20102, false));
    msg = Last(XEvent::CB_TeacbookMergeResult)->GetShared<XTeacbookMergeMSG>(0);
    EXPECT_EQ(msg->Type, 1);
    EXPECT_EQ(msg->Num, 5);
    EXPECT_EQ(msg->OtherID, 9101);
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9101), 5);
}

TEST_F(XTeacbookUpgradeCMDTest, UpgradesOnceThenStopsAtTheHighestLevel) {
    XMainDataMgr::SP()->UnLockMonster(1001);
    XMainDataMgr::SP()->UnLockTeacher(20001);
    // This tutorial run is the way to own 6001 at level 0, without depending on the recipe's
    // chance.
    Send(XEvent::UD_TeacbookMerge, MergeArgs(20101, 20001, 9003, 9007));
    Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(20101, true));
    Send(XEvent::UD_TeacbookMergeResult, VLArgs::Of(20101, true));
    // Gold is exactly the price of level 1, so the first attempt can fail only on the missing
    // fragments.
    SetGold(100);
    Send(XEvent::UD_TeacbookUpgrade, VLArgs::Of(6001)); // no fragments yet
    EXPECT_EQ(Main().GetTeacbookPo(6001)->Level(), 0);
    XMaterialMgr::AddMaterial(9105, 2);
    Send(XEvent::UD_TeacbookUpgrade, VLArgs::Of(6001));
    EXPECT_EQ(Main().GetTeacbookPo(6001)->Level(), 1);
    EXPECT_EQ(Main().Gold(), 0);
    EXPECT_EQ(Main().GetMonsterPo(1001)->TeacbookIncomeBuff(), 50); // 20, then the 30 more of level 1
    EXPECT_EQ(Main().Prestige(), 30);
    // Fragments and gold are supplied again, so only the level limit can stop this attempt. With
    // two upgrade entries, level 1 is the last.
    XMaterialMgr::AddMaterial(9105, 2);
    SetGold(100);
    Send(XEvent::UD_TeacbookUpgrade, VLArgs::Of(6001));
    EXPECT_EQ(Main().GetTeacbookPo(6001)->Level(), 1);
    EXPECT_EQ(Main().Gold(), 100);
    EXPECT_EQ(Count(XEvent::CB_TeacbookUpgrade), 1);
}

// The undo takes no arguments and works on desk 20101. It drops a running research without a
// result event and sets the teacher idle with no rest.
TEST_F(XGuideBookConditionTest, UndoesTheTutorialResearch) {
    XMainDataMgr::SP()->UnLockTeacher(20001);
    Send(XEvent::UD_GuideBookCondition); // nothing at 20101: nothing happens
    EXPECT_EQ(Count(XEvent::CB_BookRDComplete), 0);
    Send(XEvent::UD_TeacbookMerge, MergeArgs(20101, 20001, 9003, 9007));
    // Gold is read after the start, so the 50 checked below is what the undo itself pays out,
    // equal to one gold speed-up.
    int64_t gold = Main().Gold();
    Send(XEvent::UD_GuideBookCondition);
    EXPECT_EQ(Rd(20101), nullptr);
    EXPECT_EQ(Main().GetTeacherPo(20001)->DevType(), 0);
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9003), 1);
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9007), 2);
    EXPECT_EQ(Main().Gold(), gold + 50);
    EXPECT_EQ(Last(XEvent::CB_TeacherCoolTime)->GetInt(0), 20001);
}
