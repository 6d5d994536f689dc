// Rules of the economy that each used to survive a one-line change with every test green: the
// daily reset of the gold-certificate count, the three guide commands, the five-card draw's
// price, and the research speed-up's gold minimum and video path.
#include "game/userdata/cmd/EconomyFixture.h"

#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/userdata/cmd/XCertificateBuyCMD.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMarketMgr.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XTeacbookMgr.h"
#include "game/userdata/time/XTimeMgr.h"

// Each test puts the player just short of a rule's edge or right on it, sends the request and
// reads back the record, so both the refusal and the exact price are pinned. StartResearch plants
// a research straight in the player's record, which lets a test choose its age. A new day takes
// two steps: Advance by 86400 seconds, then a call of XTimeMgr's timer before the results are
// read.
class XEconomyGuardTest : public EconomyFixture {
protected:
    // No request is sent and nothing is paid. The start time is set back by startedAgo seconds, so
    // 100 means a research begun 100 seconds before now. The returned pointer is the record the
    // player holds, so later changes by a command show through it.
    std::shared_ptr<XBookRDPo> StartResearch(int32_t desk, int64_t startedAgo) {
        auto rd = std::make_shared<XBookRDPo>();
        rd->SetRDItems({9003, 9007, 20001});
        rd->SetRDType(static_cast<int32_t>(XBookRDType::Dev));
        rd->SetRDTime(XTimeManager::CurTime() - startedAgo);
        Main().AddBookRD(desk, rd);
        return rd;
    }
};

TEST_F(XEconomyGuardTest, DailyResetClearsTheGoldCertificateCount) {
    SetGold(1000000);
    Send(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::Gold));
    Send(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::Gold));
    ASSERT_EQ(Main().DailyCertificateGoldCount(), 2);
    Advance(86400);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(Main().DailyCertificateGoldCount(), 0);
    // The price ladder starts again at its first step.
    const int64_t before = Main().Gold();
    // The two earlier purchases took 2500 and 5000, so only the difference shows what this one
    // costs; without the reset it would be the third price, 10000.
    Send(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::Gold));
    EXPECT_EQ(before - Main().Gold(), XDefine::DailyCertificateGoldTable[0]);
}

TEST_F(XEconomyGuardTest, GuideCommandsSaveTheStepAndGiveTheirItems) {
    // The step is saved under the first number written as text, here "3".
    Send(XEvent::UD_Guide, VLArgs::Of(int32_t{3}, int32_t{3005}));
    ASSERT_TRUE(Main().Guides().count("3"));
    EXPECT_EQ(Main().Guides().at("3"), 3005);
    EXPECT_TRUE(Main().IsDirty());

    // Materials of type 0 (9003, 9007 in these tables) get two each; others nothing.
    const int32_t a = XMaterialMgr::GetMaterialNum(9003), b = XMaterialMgr::GetMaterialNum(9007);
    // Two counts that must stay the same: 9101 has type 2, and certificates come only from the
    // separate request further down.
    const int32_t other = XMaterialMgr::GetMaterialNum(9101), cert = XMaterialMgr::CertificateNum();
    Send(XEvent::UD_GuideGiveItem);
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9003), a + 2);
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9007), b + 2);
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9101), other);
    EXPECT_EQ(XMaterialMgr::CertificateNum(), cert);

    Send(XEvent::UD_GuideGiveCertificate);
    EXPECT_EQ(XMaterialMgr::CertificateNum(), cert + 10);
}

TEST_F(XEconomyGuardTest, FiveCardDrawTakesFiveCertificatesAndNeedsThem) {
    // The amount may be negative; this brings the count to 4 whatever a new player starts with.
    XMaterialMgr::AddCertificate(4 - XMaterialMgr::CertificateNum());
    ASSERT_EQ(XMaterialMgr::CertificateNum(), 4);
    Send(XEvent::UD_TeacherLottery, VLArgs::Of(int32_t{5}, false));
    EXPECT_EQ(XMaterialMgr::CertificateNum(), 4) << "four certificates do not pay for five cards";
    EXPECT_EQ(Count(XEvent::CB_TeacherLottery), 0);

    // 4 + 3 = 7 and the draw takes 5. The 2 left over show that it does not use up all that is
    // there.
    XMaterialMgr::AddCertificate(3);
    Send(XEvent::UD_TeacherLottery, VLArgs::Of(int32_t{5}, false));
    EXPECT_EQ(XMaterialMgr::CertificateNum(), 2);
    EXPECT_EQ(Count(XEvent::CB_TeacherLottery), 1);
}

TEST_F(XEconomyGuardTest, ResearchSpeedUpCostsFiftyGoldOrOneVideo) {
    auto rd = StartResearch(20101, 100);
    const int64_t started = rd->RDTime();
    // One gold below the price: neither the gold nor the start time may change.
    SetGold(XDefine::BookRDSpeedUpGold - 1);
    Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(int32_t{20101}, false));
    EXPECT_EQ(Main().Gold(), XDefine::BookRDSpeedUpGold - 1) << "49 gold buy no speed-up";
    EXPECT_EQ(rd->RDTime(), started);

    SetGold(XDefine::BookRDSpeedUpGold);
    Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(int32_t{20101}, false));
    EXPECT_EQ(Main().Gold(), 0);
    // The speed-up moves the start time back, which makes the research look older. One step does
    // not finish this one, so its state stays Dev.
    EXPECT_EQ(rd->RDTime(), started - XDefine::BookRDSpeedUpTime);
    EXPECT_EQ(rd->RDType(), static_cast<int32_t>(XBookRDType::Dev));

    // A video ends the research at once and costs no gold, even with none.
    Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(int32_t{20101}, true));
    EXPECT_EQ(rd->RDType(), static_cast<int32_t>(XBookRDType::End));
    EXPECT_EQ(Main().Gold(), 0);
    ASSERT_NE(Last(XEvent::CB_BookRDComplete), nullptr);
    EXPECT_EQ(Last(XEvent::CB_BookRDComplete)->GetInt(0), 20101);
}

TEST_F(XEconomyGuardTest, PaidMarketRefreshKeepsThePricesTheDailyResetClearsThem) {
    ASSERT_FALSE(Main().MarketSlots().empty());
    auto slot = Main().MarketSlots().front();
    // The slot is put into its sold state directly, with the cooling starting now, so that the
    // refresh has something to restock. The same slot object is read again after the refresh and
    // after the new day.
    slot->SetBuyCount(2); // two bought today: the third costs more
    slot->SetCoolingTime(XTimeManager::CurTime());
    SetGold(1000000);
    Send(XEvent::UD_MarketAllRefresh, VLArgs::Of(int32_t{0}));
    EXPECT_EQ(Main().Gold(), 1000000 - XMarketMgr::REFRESH_GOLD);
    EXPECT_EQ(Main().MarketAllRefreshCount(), 1);
    EXPECT_EQ(slot->CoolingTime(), -1) << "the slot is offered again";
    EXPECT_EQ(slot->BuyCount(), 2) << "a paid refresh keeps today's prices";

    Advance(86400);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(slot->BuyCount(), 0);
    EXPECT_EQ(Main().MarketAllRefreshCount(), 0);
}

TEST_F(XEconomyGuardTest, TextbookPrestigeGoesThroughThePrestigeCommandAndRaisesTheSchoolLevel) {
    // The fixture loads no textbook table, so it has to be in place before AddTeacbook looks up
    // 8001 and grants the 600 prestige of its first upgrade entry.
    Table<XTeacbookVoCfgMgr>(R"([{"id":8001,"name":"a","iconUrl":"B8001","level":1,"formulaID":1,"upgrade":[
        {"upGold":0,"upPrestige":0,"upFragmentNum":0,"upFragmentID":9102,"prestige":600,"gold":150}]}])");
    ASSERT_EQ(Main().SchoolLevel(), 0);
    XTeacbookMgr::AddTeacbook(8001);
    EXPECT_EQ(Main().Prestige(), 600);
    EXPECT_EQ(Main().SchoolLevel(), 2) << "600 prestige passes the 100 and 500 thresholds";
    // Prestige added to the record alone would leave the level at 0 and send no event.
    EXPECT_EQ(Count(XEvent::CB_SchoolLevel), 1);
}
