// Furniture purchase and collection, materials, the market and its refreshes.
#include "game/userdata/cmd/EconomyFixture.h"

#include "game/config/XTokenVoCfgMgr.h"
#include "game/userdata/cmd/XTokenUnLockCMD.h"
#include "game/userdata/rule/XMarketMgr.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XRuleBase.h"
#include "game/userdata/time/XTimeMgr.h"

using XFurnitureUnLockCMDTest = EconomyFixture;
using XFurnitureCollectGoldCMDTest = EconomyFixture;
using XMaterialMgrTest = EconomyFixture;
using XMarketBuyCMDTest = EconomyFixture;
using XMarketAllRefreshCMDTest = EconomyFixture;
using XTokenUnLockCMDTest = EconomyFixture;

// Purchases are sent as requests, and the tests check what they cost, what they give and which
// events follow, using the prices of the fixture's tables. Refusals are checked as closely as
// successes: gold, counts and events must stay as they were. Market slots depend on time, so those
// tests advance the game clock and then call XTimeMgr's timer, which restocks slots and starts the
// new day. In this first test a purchase of 1000 gold also pays 600 prestige, which in turn opens
// market slots.
TEST_F(XFurnitureUnLockCMDTest, BuysOnceAddsIncomeAndPrestige) {
    SetGold(1500);
    Send(XEvent::UD_FurnitureUnLock, VLArgs::Of(10101001, false));
    EXPECT_EQ(Main().Gold(), 500);
    EXPECT_EQ(Main().Prestige(), 600);
    EXPECT_EQ(Main().GlobalAttributes()->FurnitureIncomeBuff(), 7);
    EXPECT_TRUE(XRuleBase::FurnitureOwn(10101001));
    EXPECT_EQ(Main().MarketSlots().size(), 4u); // prestige opened the 500-prestige slots
    // Enough gold for a second purchase, so only ownership can be the reason for the refusal.
    SetGold(5000);
    Send(XEvent::UD_FurnitureUnLock, VLArgs::Of(10101001, false)); // already owned
    EXPECT_EQ(Main().Gold(), 5000);
    EXPECT_EQ(Main().Prestige(), 600);
    Send(XEvent::UD_FurnitureChange, VLArgs::Of(10101001));
    EXPECT_TRUE(XRuleBase::FurnitureUsing(10101, 10101001));
}

TEST_F(XFurnitureUnLockCMDTest, VideoCoversTheLastTenthOnly) {
    // 50 of the 1000 are missing, within the tenth of 100 that a video covers. All gold held is
    // taken and the balance stops at 0.
    SetGold(950);
    Send(XEvent::UD_FurnitureUnLock, VLArgs::Of(10201001, true));
    EXPECT_EQ(Main().Gold(), 0);
    EXPECT_TRUE(Main().HasFurniture(10201001));
    SetGold(950);
    Send(XEvent::UD_FurnitureUnLock, VLArgs::Of(10101001, false)); // short of gold without a video
    EXPECT_FALSE(Main().HasFurniture(10101001));
    // 101 are missing, one more than the video covers, so nothing is taken.
    SetGold(899);
    Send(XEvent::UD_FurnitureUnLock, VLArgs::Of(10101001, true)); // more than a tenth missing
    EXPECT_FALSE(Main().HasFurniture(10101001));
    EXPECT_EQ(Main().Gold(), 899);
}

TEST_F(XFurnitureCollectGoldCMDTest, CollectsWaitingGoldAndReportsEvenZero) {
    Room().FurnitureAddGold(10101, 321);
    Send(XEvent::UD_FurnitureCollectGold, VLArgs::Of(10101));
    EXPECT_EQ(Main().Gold(), 321);
    EXPECT_EQ(Room().GetFurniturePo(10101)->Gold(), 0);
    // An empty place still answers with a gold event, though the total does not change; an unknown
    // place sends none.
    int before = Count(XEvent::CB_Gold);
    Send(XEvent::UD_FurnitureCollectGold, VLArgs::Of(10101));
    EXPECT_EQ(Count(XEvent::CB_Gold), before + 1);
    EXPECT_EQ(Main().Gold(), 321);
    Send(XEvent::UD_FurnitureCollectGold, VLArgs::Of(99999)); // no such place: ignored, no throw
    EXPECT_EQ(Count(XEvent::CB_Gold), before + 1);
}

TEST_F(XMaterialMgrTest, AddAndRemoveEventsAndRecordLifetime) {
    // A new player holds 9003, 9007 and 9107, one each.
    XMaterialMgr::AddMaterial(9500, 0);
    EXPECT_EQ(XMaterialMgr::GetMaterialByID(9500), nullptr);
    EXPECT_EQ(Count(XEvent::CB_MaterialUpdate), 0);
    // For a material already held, an amount of 0 still sends an Add event. Argument 1 is the
    // position of the record, 0 for 9003, and argument 3 the count afterwards.
    XMaterialMgr::AddMaterial(9003, 0);
    const VLArgs* e = Last(XEvent::CB_MaterialUpdate);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetEnum<XMaterialUpdateEnum>(0), XMaterialUpdateEnum::Add);
    EXPECT_EQ(e->GetInt(1), 0);
    EXPECT_EQ(e->GetInt(3), 1);
    XMaterialMgr::AddMaterial(9500, 3);
    EXPECT_EQ(Last(XEvent::CB_MaterialUpdate)->GetInt(1), -1); // a new record
    EXPECT_FALSE(XMaterialMgr::DelMaterial(9007, 2));          // too few: nothing removed
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9007), 1);
    EXPECT_TRUE(XMaterialMgr::DelMaterial(9007, 1));
    // Fetched again because the events logged since then may have moved the storage behind the old
    // pointer.
    e = Last(XEvent::CB_MaterialUpdate);
    EXPECT_EQ(e->GetEnum<XMaterialUpdateEnum>(0), XMaterialUpdateEnum::Del);
    EXPECT_EQ(e->GetInt(1), 1);
    EXPECT_EQ(e->GetInt(3), 0);
    // A record ends when its count reaches 0. 9107 then moves from position 2 to 1, so positions
    // kept from before a removal are no longer valid.
    EXPECT_EQ(XMaterialMgr::GetMaterialByID(9007), nullptr);
    EXPECT_EQ(XMaterialMgr::GetMaterialIndexByID(9107), 1); // later records moved up
    // Needing none is met even without a record.
    EXPECT_TRUE(XRuleBase::SufficientMaterial(9007, 0));
    EXPECT_FALSE(XRuleBase::SufficientMaterial(9007, 1));
}

TEST_F(XMarketBuyCMDTest, PriceRisesPerPurchaseUntilTheDailyReset) {
    SetGold(100000);
    // Buys from slot 0, lets its hour of cooling pass and runs the tick that restocks it, then
    // returns the gold spent. Without the wait the next purchase would be refused and the result
    // would be 0.
    auto buyAndCool = [&] {
        int64_t before = Main().Gold();
        Send(XEvent::UD_MarketBuy, VLArgs::Of(0));
        Advance(3600);
        XTimeMgr::SP()->timer(0);
        return before - Main().Gold();
    };
    // Each purchase adds 100, a tenth of the base price. Three rounds last from 08:00 to 11:00, so
    // no new day comes in between.
    EXPECT_EQ(buyAndCool(), 1000);
    EXPECT_EQ(buyAndCool(), 1100);
    EXPECT_EQ(buyAndCool(), 1200);
    Advance(24 * 3600);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(buyAndCool(), 1000);
}

TEST_F(XMarketBuyCMDTest, CoolingEndsOnTheFirstTickAfterItsTime) {
    SetGold(5000);
    Send(XEvent::UD_MarketBuy, VLArgs::Of(0));
    const auto& slot = Main().MarketSlots()[0];
    // While a slot cools, this holds the moment of purchase and not the remaining time. It is
    // compared with the 3600 seconds of the table, so 3599 are too few and one more is enough.
    int64_t bought = slot->CoolingTime();
    EXPECT_EQ(bought, XTimeManager::CurTime());
    int before = XMaterialMgr::GetMaterialNum(9003) + XMaterialMgr::GetMaterialNum(9007);
    EXPECT_EQ(before, 3);                      // the bought one on top of the starting two
    Send(XEvent::UD_MarketBuy, VLArgs::Of(0)); // cooling: nothing to sell
    EXPECT_EQ(Main().Gold(), 4000);
    Advance(3599);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(slot->CoolingTime(), bought);
    Advance(1);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(slot->CoolingTime(), -1);
    EXPECT_EQ(Count(XEvent::CB_MarketSlotSupplement), 1);
}

TEST_F(XMarketBuyCMDTest, PaperAndGoldPurchasesNeedTheFullPrice) {
    // One gold below the price of slot 0.
    SetGold(999);
    Send(XEvent::UD_MarketBuy, VLArgs::Of(0));
    EXPECT_EQ(Main().Gold(), 999);
    EXPECT_EQ(Count(XEvent::CB_MarketBuy), 0);
    XMaterialMgr::AddMaterial(9101, 99);
    Send(XEvent::UD_MarketBuy, VLArgs::Of(1)); // 100 paper needed
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9101), 99);
    EXPECT_EQ(Count(XEvent::CB_MarketBuy), 0);
    // The 100th piece completes the price of slot 1, which is paid in material 9101; gold is not
    // needed.
    XMaterialMgr::AddMaterial(9101, 1);
    Send(XEvent::UD_MarketBuy, VLArgs::Of(1));
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9101), 0);
    EXPECT_EQ(Count(XEvent::CB_MarketBuy), 1);
    EXPECT_EQ(Last(XEvent::CB_MarketBuy)->GetInt(0), 1);
}

TEST_F(XMarketAllRefreshCMDTest, FivePaidRefreshesADay) {
    SetGold(15000);
    Send(XEvent::UD_MarketAllRefresh, VLArgs::Of(0));
    EXPECT_EQ(Main().Gold(), 5000);
    Send(XEvent::UD_MarketAllRefresh, VLArgs::Of(0)); // 10000 needed
    EXPECT_EQ(Main().MarketAllRefreshCount(), 1);
    // The 5000 held are below the price of 10000; they are all taken and the refresh counts as the
    // second.
    Send(XEvent::UD_MarketAllRefresh, VLArgs::Of(1)); // the video tops up: all gold goes
    EXPECT_EQ(Main().Gold(), 0);
    // Kind 2 works with no gold at all. Three of the four bring the count to 5, and the last is
    // ignored without an event.
    for (int i = 0; i < 4; ++i) Send(XEvent::UD_MarketAllRefresh, VLArgs::Of(2));
    EXPECT_EQ(Main().MarketAllRefreshCount(), 5);
    EXPECT_EQ(Count(XEvent::CB_MarketAllRefresh), 5);
    Advance(24 * 3600);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(Main().MarketAllRefreshCount(), 0);
}

TEST_F(XTokenUnLockCMDTest, MonsterTokensRaiseTheCountOnce) {
    Table<XTokenVoCfgMgr>(R"([{"id":501,"ownType":0,"ownID":1001,"weight":1000},
        {"id":601,"ownType":1,"ownID":20001,"weight":1000}])");
    // The monster must be unlocked first, as its record holds the token count read below.
    XMainDataMgr::SP()->UnLockMonster(1001);
    XTokenUnLockCMD::Execute(XTokenVoCfgMgr::SP()->GetConfig(501));
    // The repeat changes nothing and sends no event.
    XTokenUnLockCMD::Execute(XTokenVoCfgMgr::SP()->GetConfig(501));
    EXPECT_EQ(Main().GetMonsterPo(1001)->TokenNum(), 1);
    // This token has ownType 1 and belongs to 20001. It is stored and sends its event, but the
    // monster's count stays at 1.
    XTokenUnLockCMD::Execute(XTokenVoCfgMgr::SP()->GetConfig(601));
    EXPECT_EQ(Main().GetMonsterPo(1001)->TokenNum(), 1);
    EXPECT_EQ(Count(XEvent::CB_TokenUnLock), 2);
    EXPECT_EQ(Main().Tokens().size(), 2u);
}
