// Gold, prestige, school level, certificates, the additional reward and the education bonus.
#include "game/userdata/cmd/EconomyFixture.h"

#include "game/userdata/XCommandTable.h"
#include "game/userdata/cmd/XCertificateBuyCMD.h"
#include "game/userdata/cmd/XPrestigeCMD.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/time/XTimeMgr.h"

using XGoldCMDTest = EconomyFixture;
using XPrestigeCMDTest = EconomyFixture;
using XCertificateBuyCMDTest = EconomyFixture;
using XAdditionalRewardCMDTest = EconomyFixture;
using XEducationCMDTest = EconomyFixture;

// Requests go over the bus or straight to a command, and the player's record is then compared with
// the logged events. Two clocks are in play: Advance moves the game clock for the additional
// reward, while VLSchedule's Update feeds seconds to the education bonus. The last two tests look
// at the table that binds requests to commands, and the final one needs no fixture. In this first
// test 400 arrives once as 32 and once as 64 bits, and the last event must carry the total of 800,
// not the amount added.
TEST_F(XGoldCMDTest, AcceptsBothIntegerWidthsAndSendsTheNewTotal) {
    Send(XEvent::UD_Gold, VLArgs::Of(int32_t(400)));
    Send(XEvent::UD_Gold, VLArgs::Of(int64_t(400)));
    EXPECT_EQ(Main().Gold(), 800);
    ASSERT_EQ(Count(XEvent::CB_Gold), 2);
    EXPECT_EQ(Last(XEvent::CB_Gold)->GetLong(0), 800);
}

// One call passes the thresholds 100, 500 and 1000, so the event has to be sent once for the final
// level and not per step. The extra point gives 1001, still below 5000.
TEST_F(XPrestigeCMDTest, SchoolLevelJumpsSeveralStepsWithOneEvent) {
    XPrestigeCMD::Execute(1000); // exactly the threshold of index 3; 1 and 2 are lower
    EXPECT_EQ(Main().SchoolLevel(), 3);
    EXPECT_EQ(Count(XEvent::CB_SchoolLevel), 1);
    EXPECT_EQ(Last(XEvent::CB_Prestige)->GetLong(0), 1000);
    XPrestigeCMD::Execute(1);
    EXPECT_EQ(Count(XEvent::CB_SchoolLevel), 1); // no new level, no event
}

TEST_F(XPrestigeCMDTest, MarketSlotsOpenAtSixHundredAndTwoThousand) {
    EXPECT_EQ(Main().MarketSlots().size(), 2u); // a new player's two slots
    XPrestigeCMD::Execute(600);
    EXPECT_EQ(Main().MarketSlots().size(), 4u);
    // Two slots open at 500 prestige, yet they share one event.
    EXPECT_EQ(Count(XEvent::CB_MarketSlotUnLock), 1);
    XPrestigeCMD::Execute(1400);
    EXPECT_EQ(Main().MarketSlots().size(), 5u);
    // A cooling time of -1 marks a slot with goods on offer, so newly opened slots must be stocked
    // at once from the market table's two materials.
    for (const auto& slot : Main().MarketSlots()) {
        EXPECT_EQ(slot->CoolingTime(), -1);
        EXPECT_TRUE(slot->MaterialID() == 9003 || slot->MaterialID() == 9007);
    }
}

TEST_F(XCertificateBuyCMDTest, GoldPricesDailyLimitsAndExactPrice) {
    int start = XMaterialMgr::CertificateNum();
    SetGold(2500);
    Send(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::Gold));
    EXPECT_EQ(Main().Gold(), 0); // exactly the price
    EXPECT_EQ(XMaterialMgr::CertificateNum(), start + 1);
    // A refused purchase must not move the price ladder: the next one still costs 5000.
    Send(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::Gold));
    EXPECT_EQ(XMaterialMgr::CertificateNum(), start + 1); // 5000 needed, 0 held
    SetGold(1000000);
    // Four of these five succeed and bring the day's count to its limit of 5, at a cost of 85000.
    for (int i = 0; i < 5; ++i) Send(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::Gold));
    EXPECT_EQ(Main().Gold(), 1000000 - 5000 - 10000 - 20000 - 50000); // the sixth is ignored
    EXPECT_EQ(Main().DailyCertificateGoldCount(), 5);
    for (int i = 0; i < 11; ++i) Send(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::VideoRewarded));
    EXPECT_EQ(Main().DailyCertificateVideoCount(), 10);
    // Certificates from daily tasks have no limit within these 30, unlike the 10 by video.
    for (int i = 0; i < 30; ++i) Send(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::DailyTask));
    EXPECT_EQ(XMaterialMgr::CertificateNum(), start + 5 + 10 + 30);
    EXPECT_EQ(Count(XEvent::CB_CertificateBuy), 45);
}

TEST_F(XAdditionalRewardCMDTest, CappedAtEightHoursDoubledAndKeepsStampWhenZero) {
    // A new player's stamp is 0, so the first claim counts the full 8 hours: 600 / 180 * 28800.
    Send(XEvent::UD_AdditionalReward, VLArgs::Of(false));
    EXPECT_EQ(Main().Gold(), 96000);
    EXPECT_EQ(Main().AdditionalTime(), XTimeManager::CurTime());
    int64_t stamp = Main().AdditionalTime();
    Send(XEvent::UD_AdditionalReward, VLArgs::Of(true)); // nothing accumulated yet
    EXPECT_EQ(Main().Gold(), 96000);
    EXPECT_EQ(Main().AdditionalTime(), stamp);
    // Of the 20 hours only 8 count: 96000, doubled to 192000. The claim also drops the other 12
    // hours, since the next one pays for its own 1800 seconds alone.
    Advance(20 * 3600);
    Send(XEvent::UD_AdditionalReward, VLArgs::Of(true));
    EXPECT_EQ(Main().Gold(), 96000 + 2 * 96000);
    Advance(1800); // 600/180*1800 = 6000, doubled 12000
    Send(XEvent::UD_AdditionalReward, VLArgs::Of(true));
    EXPECT_EQ(Main().Gold(), 3 * 96000 + 12000);
}

TEST_F(XEducationCMDTest, SixtySecondsThenOffAndANewVideoRestarts) {
    Send(XEvent::UD_Education);
    EXPECT_EQ(XMainDataMgr::EducationVideoReward, 1);
    EXPECT_TRUE(Last(XEvent::CB_Education)->GetBool(0));
    for (int i = 0; i < 40; ++i) VLSchedule::SP()->Update(1.0f);
    Send(XEvent::UD_Education); // restarts the 60 s, does not add up
    // 99 seconds after the first video the bonus still runs, which only a restart at second 40
    // explains.
    for (int i = 0; i < 59; ++i) VLSchedule::SP()->Update(1.0f);
    EXPECT_EQ(XMainDataMgr::EducationVideoReward, 1);
    // Two steps, so the end may fall on the 60th or the 61st second.
    VLSchedule::SP()->Update(1.0f);
    VLSchedule::SP()->Update(1.0f);
    EXPECT_EQ(XMainDataMgr::EducationVideoReward, 0);
    EXPECT_FALSE(Last(XEvent::CB_Education)->GetBool(0));
    // On, on again at the restart, then off.
    EXPECT_EQ(Count(XEvent::CB_Education), 3);
}

using XEconomySetupTest = EconomyFixture;

// The fixture's own listeners sit on CB_ events only, so they do not add to these handler counts.
// A new command also has to raise the 28 below.
TEST_F(XEconomySetupTest, EveryCommandEventHasExactlyItsCommand) {
    for (const auto& row : XCommandTable::Rows()) EXPECT_EQ(XEventManager::HandlerCount(row.Event), 1u) << row.Command;
    EXPECT_EQ(XCommandTable::Rows().size(), 28u);
}

TEST(XCommandTableTest, TheCoverageCheckRejectsMissingDoubledAndStrayRows) {
    auto rows = XCommandTable::Rows();
    ASSERT_TRUE(XCommandTable::CoversEveryRequestOnce(rows));
    std::vector<XCommandTable::Row> missing(rows.begin() + 1, rows.end());
    EXPECT_FALSE(XCommandTable::CoversEveryRequestOnce(missing));
    std::vector<XCommandTable::Row> doubled(rows.begin(), rows.end());
    // Keeps the number of rows: one request now appears twice and another not at all, so a check
    // of the size alone would pass it.
    doubled.back().Event = doubled.front().Event;
    EXPECT_FALSE(XCommandTable::CoversEveryRequestOnce(doubled));
    std::vector<XCommandTable::Row> stray(rows.begin(), rows.end());
    // Here every request is still covered once; the extra row alone, for an event that is no
    // request, must cause the rejection.
    stray.push_back({XEvent::CB_Gold, "XStray", rows.front().Fn});
    EXPECT_FALSE(XCommandTable::CoversEveryRequestOnce(stray));
    for (const auto& row : rows) EXPECT_NE(row.Fn, nullptr) << row.Command;
}
