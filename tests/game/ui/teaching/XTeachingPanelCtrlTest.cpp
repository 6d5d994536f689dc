// The teaching panel on the real player data and shipped tables, driven by injected taps: slot
// prices grow by a tenth of the base per purchase, exactly the price in gold cannot buy, a
// purchase turns the slot into a countdown and the restock brings a priced material back; the
// refresh pop-up's three questions and its video paths; the library's owned/total text.
#include "game/ui/teaching/XTeachingPanelCtrl.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XMarketSlotVo.h"
#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/ui/ProgressionFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/teaching/XMarketPops.h"
#include "game/ui/widget/XToggleTab.h"
#include "game/userdata/rule/XMarketMgr.h"
#include "game/userdata/rule/XMaterialMgr.h"

namespace {

class XTeachingPanelCtrlTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        m_Ctrl = Register<XTeachingPanelCtrl>(XUIDefine::TeachingPanel);
        // Two slots on offer: slot 0 bought twice before, slot 1 fresh.
        while (Main().MarketSlots().size() < 2) Main().AddMarketSlot(std::make_shared<XMarketSlotPo>());
        for (size_t i = 0; i < 2; ++i) {
            Main().MarketSlots()[i]->SetMaterialID(9003);
            Main().MarketSlots()[i]->SetCoolingTime(-1);
            Main().MarketSlots()[i]->SetBuyCount(i == 0 ? 2 : 0);
        }
    }
    void Open() {
        Show(XUIDefine::TeachingPanel);
        uitest::Frames(2);
    }
    XTeachingMarketBox* Box() const { return m_Ctrl->Market()->View(); }
    XTeachingPanelMarketItem* Slot(size_t i) const { return Box()->Items().at(i); }

    XTeachingPanelCtrl* m_Ctrl = nullptr;
};

TEST_F(XTeachingPanelCtrlTest, PricesGrowPerPurchaseAndExactGoldCannotBuy) {
    const XMarketSlotVo* cfg = (*XMarketSlotVoCfgMgr::SP())[0];
    ASSERT_NE(cfg, nullptr);
    ASSERT_EQ(cfg->Type(), 0);
    const int64_t base = cfg->Money();
    const int64_t price = base * 12 / 10; // two earlier purchases: +10 % of the base each
    SetGold(price);
    Open();
    ASSERT_TRUE(m_Ctrl->CurTab() == m_Ctrl->Market());
    EXPECT_EQ(Slot(0)->Vo()->Type, XTeachingPanelMarketItemEnum::Busyness);
    EXPECT_EQ(Slot(0)->Vo()->Money, price);
    EXPECT_EQ(Slot(0)->MoneyTxt()->GetText(), std::to_string(price));
    // Slots past the player's list are locked.
    for (size_t i = Main().MarketSlots().size(); i < Box()->Items().size(); ++i)
        EXPECT_EQ(Slot(i)->Vo()->Type, XTeachingPanelMarketItemEnum::Lock) << i;

    // Exactly the price: the pop-up opens with 购买 disabled, and a tap on it buys nothing.
    Tap(Slot(0)->Button());
    ASSERT_TRUE(Box()->MarketBuyPop()->IsOpen());
    EXPECT_FALSE(Box()->MarketBuyPop()->ConfirmBtn()->interactable);
    Tap(Box()->MarketBuyPop()->ConfirmBtn());
    EXPECT_EQ(Main().Gold(), price);
    Tap(Box()->MarketBuyPop()->CancelBtn());
    EXPECT_FALSE(Box()->MarketBuyPop()->IsOpen());

    // One more: bought, paid, and the slot counts down at once.
    SetGold(price + 1);
    const int32_t before = XMaterialMgr::GetMaterialNum(9003);
    Tap(Slot(0)->Button());
    ASSERT_TRUE(Box()->MarketBuyPop()->ConfirmBtn()->interactable);
    Tap(Box()->MarketBuyPop()->ConfirmBtn());
    EXPECT_FALSE(Box()->MarketBuyPop()->IsOpen());
    EXPECT_EQ(Main().Gold(), 1);
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(9003), before + 1);
    EXPECT_EQ(Slot(0)->Vo()->Type, XTeachingPanelMarketItemEnum::Supplement);
    EXPECT_EQ(Slot(0)->TimeTxt()->GetText(), VLUtility::TimeToString(cfg->CoolingTime(), true));
    // A tap on a restocking slot opens nothing.
    Tap(Slot(0)->Button());
    EXPECT_FALSE(Box()->MarketBuyPop()->IsOpen());

    // The restock puts a priced material back (three purchases now: +30 %).
    XMarketMgr::OfflineCalculate(T0 + cfg->CoolingTime() + 1);
    EXPECT_EQ(Slot(0)->Vo()->Type, XTeachingPanelMarketItemEnum::Busyness);
    EXPECT_EQ(Slot(0)->Vo()->Money, base * 13 / 10);
    EXPECT_NE(Slot(0)->Vo()->MaterialVo, nullptr);
}

TEST_F(XTeachingPanelCtrlTest, RefreshAsksForGoldThenTopUpThenVideo) {
    SetGold(4000);
    Open();
    XMarketRefreshPop* pop = Box()->MarketRefreshPop();
    Tap(Box()->RefreshBtn());
    ASSERT_TRUE(pop->IsOpen());
    EXPECT_EQ(pop->Txt()->GetText(), XTeachingMarketBoxCtrl::TEXT_GOLD);
    // 4000 of 10000: the pop-up turns into the top-up question and stays.
    Tap(pop->ConfirmBtn());
    EXPECT_TRUE(pop->IsOpen());
    EXPECT_EQ(pop->Txt()->GetText(), XTeachingMarketBoxCtrl::TEXT_TOP_UP);
    EXPECT_TRUE(m_Videos.empty());
    // A video that was not watched sends nothing; the pop-up is closed.
    m_VideoWatched = false;
    Tap(pop->ConfirmBtn());
    EXPECT_FALSE(pop->IsOpen());
    EXPECT_EQ(m_Videos, std::vector<std::string>{XTeachingMarketBoxCtrl::VIDEO_NAME});
    EXPECT_EQ(Main().MarketAllRefreshCount(), 0);
    EXPECT_EQ(Main().Gold(), 4000);

    // Watched: the refresh with argument 1 (the video covers the missing gold: all gold goes).
    m_VideoWatched = true;
    Tap(Box()->RefreshBtn());
    Tap(pop->ConfirmBtn());
    Tap(pop->ConfirmBtn());
    EXPECT_EQ(Main().MarketAllRefreshCount(), 1);
    EXPECT_EQ(Main().Gold(), 0);

    // With the gold: paid refreshes until three were made, then only the video is offered
    // (argument 2, no gold taken), and after five the button goes.
    SetGold(50000);
    for (int i = 0; i < 2; ++i) {
        Tap(Box()->RefreshBtn());
        Tap(pop->ConfirmBtn());
    }
    EXPECT_EQ(Main().MarketAllRefreshCount(), 3);
    EXPECT_EQ(Main().Gold(), 30000);
    Tap(Box()->RefreshBtn());
    EXPECT_EQ(pop->Txt()->GetText(), XTeachingMarketBoxCtrl::TEXT_VIDEO);
    Tap(pop->ConfirmBtn());
    EXPECT_EQ(Main().MarketAllRefreshCount(), 4);
    EXPECT_EQ(Main().Gold(), 30000);
    EXPECT_TRUE(Box()->RefreshBtn()->GetGameObject()->IsActiveSelf());
    Tap(Box()->RefreshBtn());
    Tap(pop->ConfirmBtn());
    EXPECT_EQ(Main().MarketAllRefreshCount(), 5);
    EXPECT_FALSE(Box()->RefreshBtn()->GetGameObject()->IsActiveSelf());
}

TEST_F(XTeachingPanelCtrlTest, LibraryCountsOwnedOfConfiguredTextbooks) {
    const auto total = XTeacbookVoCfgMgr::SP()->ItemTable().size();
    const auto& table = XTeacbookVoCfgMgr::SP()->ItemTable();
    ASSERT_GE(total, 3u);
    auto it = table.begin();
    for (int i = 0; i < 3; ++i, ++it) {
        if (Main().HasTeacbook(it->first)) continue;
        auto po = std::make_shared<XTeacbookPo>();
        po->SetTeacbookID(it->first);
        po->SetLevel(1);
        Main().AddTeacbook(po);
    }
    ASSERT_EQ(Main().Teacbooks().size(), 3u);
    Open();
    Tap(m_Ctrl->GetView()->Tabs()[1]->GetGameObject());
    ASSERT_TRUE(m_Ctrl->CurTab() == m_Ctrl->Library());
    EXPECT_EQ(m_Ctrl->Library()->View()->StatisticsTxt()->GetText(), "3/" + std::to_string(total));
    EXPECT_FALSE(m_Ctrl->Market()->View()->GetGameObject()->IsActiveSelf());
    // The tab stays chosen across a hide and show.
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(XUIDefine::TeachingPanel));
    Open();
    EXPECT_TRUE(m_Ctrl->CurTab() == m_Ctrl->Library());
}

} // namespace
