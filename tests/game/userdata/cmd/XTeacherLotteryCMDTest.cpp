// Recruitment: draws, confirmation with fragments and conversion, the tutorial draw, rewards and
// star upgrades.
#include "game/userdata/cmd/EconomyFixture.h"

#include "game/config/XTokenVoCfgMgr.h"
#include "game/userdata/XRandomDataMgr.h"
#include "game/userdata/cmd/XPrestigeCMD.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XRandomManager.h"
#include "game/userdata/rule/XTeacherLotteryConfirmMSG.h"
#include "game/userdata/rule/XTeacherRandomConstData.h"

// Most tests read the outcome through Messages(), which looks up the latest confirmation event, so
// it has to be called again after another confirm. Type 0 is a new teacher, 1 fragments and 2 a
// conversion into a material.
class XTeacherLotteryCMDTest : public EconomyFixture {
protected:
    const std::vector<XTeacherLotteryConfirmMSG>& Messages() {
        auto list = Last(XEvent::CB_TeacherLotteryConfirm)->GetShared<std::vector<XTeacherLotteryConfirmMSG>>(0);
        // This has to be EXPECT, since a fatal ASSERT works only in functions returning void. The
        // returned reference relies on the recorded event keeping the list alive, because the
        // local pointer ends here.
        EXPECT_NE(list, nullptr);
        return *list;
    }
};
using XTeacherUpgradeCMDTest = EconomyFixture;
using XTeacherRewardCMDTest = EconomyFixture;

// A free draw skips the pending stage: the teachers are granted in the same command, no
// certificate is taken and the draw event is not sent.
TEST_F(XTeacherLotteryCMDTest, FreeDrawOfFiveConfirmsAtOnce) {
    int certificates = XMaterialMgr::CertificateNum();
    Send(XEvent::UD_TeacherLottery, VLArgs::Of(5, true));
    EXPECT_EQ(Count(XEvent::CB_TeacherLottery), 0);
    ASSERT_EQ(Count(XEvent::CB_TeacherLotteryConfirm), 1);
    EXPECT_EQ(Messages().size(), 5u);
    EXPECT_EQ(XMaterialMgr::CertificateNum(), certificates);
    EXPECT_TRUE(Main().Lottery().empty());
    EXPECT_TRUE(XRandomDataMgr::SP()->IsDirty()); // the generator state and pass values moved
    Send(XEvent::UD_TeacherLotteryConfirm);       // nothing pending: nothing sent
    EXPECT_EQ(Count(XEvent::CB_TeacherLotteryConfirm), 1);
}

TEST_F(XTeacherLotteryCMDTest, PaidDrawNeedsCertificatesAndStaysPending) {
    // The single starting certificate is what makes five draws too many and one draw just
    // affordable.
    ASSERT_EQ(XMaterialMgr::CertificateNum(), 1);
    Send(XEvent::UD_TeacherLottery, VLArgs::Of(5, false)); // only one certificate
    EXPECT_EQ(Count(XEvent::CB_TeacherLottery), 0);
    EXPECT_TRUE(Main().Lottery().empty());
    Send(XEvent::UD_TeacherLottery, VLArgs::Of(1, false));
    // The certificate is spent at the draw, before the player confirms.
    EXPECT_EQ(XMaterialMgr::CertificateNum(), 0);
    ASSERT_EQ(Count(XEvent::CB_TeacherLottery), 1);
    // False marks an ordinary draw; the tutorial draw sends true in this place.
    EXPECT_FALSE(Last(XEvent::CB_TeacherLottery)->GetBool(1));
    ASSERT_EQ(Main().Lottery().size(), 1u);
    // The id is copied while the draw is still pending, so it can be compared after the confirm
    // has worked through the list.
    int32_t id = Main().Lottery()[0];
    Send(XEvent::UD_TeacherLotteryConfirm);
    EXPECT_TRUE(Main().HasTeacher(id));
    EXPECT_EQ(Messages()[0].Type, 0);
}

TEST_F(XTeacherLotteryCMDTest, OwnedTeachersGiveFragmentsUntilTheyCoverEveryStarThenConvert) {
    // 20001 has one upgrade needing 3 fragments; 20003 (rarity 2) has none.
    XMainDataMgr::SP()->UnLockTeacher(20001);
    XMainDataMgr::SP()->UnLockTeacher(20003);
    // Putting ids straight into the pending list replaces the random draw, so each case is met in
    // a known order.
    Main().AddTeacherLottery({20001, 20001, 20003});
    Send(XEvent::UD_TeacherLotteryConfirm);
    const auto& m = Messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].Type, 1);
    EXPECT_EQ(m[0].Value, 2);
    EXPECT_EQ(m[1].Type, 1); // 2 fragments do not yet cover the 3 needed
    // Fragments are checked before each grant: 0 is below 3, so 2 are added; 2 is still below 3,
    // so 2 more are added. The total may therefore pass the need, here 4 for 3.
    EXPECT_EQ(Main().GetTeacherPo(20001)->Fragment(), 4);
    // A teacher without upgrades needs no fragments, so even the first duplicate converts. Rarity
    // 2 gives three pieces, rarity 0 gives two.
    EXPECT_EQ(m[2].Type, 2); // at its highest star: three of one market material
    EXPECT_EQ(m[2].Value, 3);
    EXPECT_TRUE(m[2].OtherID == 9003 || m[2].OtherID == 9007);
    Main().AddTeacherLottery({20001});
    Send(XEvent::UD_TeacherLotteryConfirm);
    EXPECT_EQ(Messages()[0].Type, 2); // 4 fragments cover the 3 needed
    EXPECT_EQ(Messages()[0].Value, 2);
}

TEST_F(XTeacherLotteryCMDTest, LevelWeightsOneAndThreeOverManyDraws) {
    std::map<int32_t, int> count;
    // Weights 1 and 3 should give about 1000 and 3000 of the 4000 draws. The check is on their
    // ratio, with room for random scatter.
    for (int i = 0; i < 4000; ++i) ++count[XRandomDataMgr::SP()->LotteryTeacherID(0)];
    EXPECT_NEAR(double(count[20002]) / count[20001], 3.0, 0.2);
    // A level with one teacher always yields it; a level without teachers falls back below.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(XRandomDataMgr::SP()->LotteryTeacherID(2), 20003);
    // Level 3 has no teachers, so the draw drops to level 2 and its only teacher.
    EXPECT_EQ(XRandomDataMgr::SP()->LotteryTeacherID(3), 20003);
}

// The tutorial has its own pair of commands. The drawn id travels in the event while the pending
// list stays empty, so the ordinary confirm would find nothing to grant.
TEST_F(XTeacherLotteryCMDTest, TutorialDrawIsFixed) {
    Send(XEvent::UD_GuideTeacherLottery, VLArgs::Of(1, true));
    auto shown = Last(XEvent::CB_TeacherLottery)->GetShared<std::vector<int32_t>>(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, std::vector<int32_t>{20009});
    EXPECT_TRUE(Last(XEvent::CB_TeacherLottery)->GetBool(1));
    EXPECT_TRUE(Main().Lottery().empty());
    Send(XEvent::UD_GuideTeacherLotteryConfirm);
    EXPECT_TRUE(Main().HasTeacher(20009));
    // The tutorial draw still uses up the one starting certificate.
    EXPECT_EQ(XMaterialMgr::CertificateNum(), 0);
    EXPECT_EQ(Messages()[0].TeacherID, 20009);
}

TEST_F(XTeacherUpgradeCMDTest, NeedsFragmentsGoldAndPrestigeInThatOrder) {
    XMainDataMgr::SP()->UnLockTeacher(20001);
    // Three fragments and 10 gold are exactly the price, so both must end at 0.
    Main().CalculateTeacherFragment(20001, 3);
    SetGold(10);
    Send(XEvent::UD_TeacherUpgrade, VLArgs::Of(20001));
    EXPECT_EQ(Main().GetTeacherPo(20001)->StarLevel(), 1); // prestige 0 is required, met
    EXPECT_EQ(Main().Gold(), 0);
    EXPECT_EQ(Main().GetTeacherPo(20001)->Fragment(), 0);
    // The event carries the new star level, not the teacher's id.
    EXPECT_EQ(Last(XEvent::CB_TeacherUpgrade)->GetInt(0), 1);
    Send(XEvent::UD_TeacherUpgrade, VLArgs::Of(20001)); // at the highest star
    EXPECT_EQ(Count(XEvent::CB_TeacherUpgrade), 1);
}

TEST_F(XTeacherUpgradeCMDTest, PrestigeOneShortDoesNothing) {
    XMainDataMgr::SP()->UnLockTeacher(20005);
    Main().CalculateTeacherFragment(20005, 3);
    SetGold(10);
    // Teacher 20005 needs 100 prestige. All conditions are checked before anything is paid, so at
    // 99 the gold stays at 10.
    XPrestigeCMD::Execute(99);
    Send(XEvent::UD_TeacherUpgrade, VLArgs::Of(20005));
    EXPECT_EQ(Main().GetTeacherPo(20005)->StarLevel(), 0);
    EXPECT_EQ(Main().Gold(), 10);
    EXPECT_EQ(Count(XEvent::CB_TeacherUpgrade), 0);
}

TEST_F(XTeacherRewardCMDTest, PaysTheBonusForATokenChance) {
    // A weight of 10000 covers the whole draw range, so the token is certain as long as it is not
    // owned.
    Table<XTokenVoCfgMgr>(R"([{"id":601,"ownType":1,"ownID":20006,"weight":10000}])");
    SetGold(99);
    Send(XEvent::UD_TeacherReward, VLArgs::Of(20006)); // short of the bonus
    EXPECT_EQ(Main().Gold(), 99);
    // The bonus costs 100, which leaves 50 of 150; the 99 above was one short.
    SetGold(150);
    Send(XEvent::UD_TeacherReward, VLArgs::Of(20006));
    EXPECT_EQ(Main().Gold(), 50);
    EXPECT_EQ(Last(XEvent::CB_TeacherReward)->GetInt(0), 601);
    EXPECT_TRUE(XMainDataMgr::SP()->HasToken(601));
    SetGold(150);
    // Owned tokens leave the draw, yet the bonus is still charged. The reward event is sent only
    // when a token is won.
    Send(XEvent::UD_TeacherReward, VLArgs::Of(20006)); // nothing left to win: paid, no event
    EXPECT_EQ(Main().Gold(), 50);
    EXPECT_EQ(Count(XEvent::CB_TeacherReward), 1);
}
