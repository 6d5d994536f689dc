// The reward panel and the certificate shop driven by taps on the headless game: the reward's
// eight-hour cap and its refusal at 0, the shop's gold side through the daily table up to its
// limit and with too little gold, and the video side's count.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/ui/small/SmallPanelFixture.h"
#include "game/ui/small/XCertificatePanelCtrl.h"
#include "game/ui/small/XRewardPanelCtrl.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"

namespace {

class XRewardAndShopPanelsTest : public SmallPanelFixture {
protected:
    static int64_t Now() { return XTimeManager::CurTime(); }
};

TEST_F(XRewardAndShopPanelsTest, RewardAfterTenHoursCountsEightAndPaysThatOnce) {
    // Just claimed: nothing to take, and both buttons refuse.
    Main().SetAdditionalTime(Now());
    Open(XUIDefine::RewardPanel);
    auto* ctrl = Ctrl<XRewardPanelCtrl>(XUIDefine::RewardPanel);
    XRewardPanel* view = ctrl->GetView();
    EXPECT_EQ(ctrl->Gold(), 0);
    EXPECT_FALSE(view->m_NormalBtn->interactable);
    const int64_t before = Main().Gold();
    Tap(view->m_NormalBtn);
    Tap(view->m_DoubleBtn);
    EXPECT_EQ(Main().Gold(), before);

    // Ten hours since the last claim count as eight, on the timer's next second.
    Main().SetAdditionalTime(Now() - 10 * 3600);
    const int64_t eight = XCalculateMonsterGold::AdditionalGold(0, 0, XDefine::AdditionalTime);
    ASSERT_NE(eight, XCalculateMonsterGold::AdditionalGold(0, 0, 10 * 3600));
    uitest::Frames(62);
    EXPECT_EQ(ctrl->Gold(), eight);
    EXPECT_EQ(view->m_GoldTxt->GetText(), VLUtility::MoneyToString(eight));
    EXPECT_TRUE(view->m_NormalBtn->interactable);
    Shot("50029-reward");

    Tap(view->m_NormalBtn);
    EXPECT_EQ(Main().Gold(), before + eight);
    EXPECT_EQ(Main().AdditionalTime(), Now());
}

TEST_F(XRewardAndShopPanelsTest, RewardTimerRunsOnlyWhileShown) {
    Main().SetAdditionalTime(Now() - 600);
    Open(XUIDefine::RewardPanel);
    auto* ctrl = Ctrl<XRewardPanelCtrl>(XUIDefine::RewardPanel);
    const int64_t shown = ctrl->Gold();
    EXPECT_GT(shown, 0);
    Close(XUIDefine::RewardPanel);
    Main().SetAdditionalTime(Now() - 7200);
    uitest::Frames(130);
    EXPECT_EQ(ctrl->Gold(), shown) << "a hidden panel does not tick";
    Open(XUIDefine::RewardPanel);
    EXPECT_GE(ctrl->Gold(), XCalculateMonsterGold::AdditionalGold(0, 0, 7200));
    EXPECT_LE(ctrl->Gold(), XCalculateMonsterGold::AdditionalGold(0, 0, 7200 + 10));
}

TEST_F(XRewardAndShopPanelsTest, ShopWalksThePriceTableAndStopsAtTheDailyLimit) {
    Main().CalculateGold(1'000'000);
    Open(XUIDefine::CertificatePanel);
    XCertificatePanel* view = Ctrl<XCertificatePanelCtrl>(XUIDefine::CertificatePanel)->GetView();
    constexpr int total = XDefine::DailyCertificateGoldTotal;
    for (int n = 0; n < total; ++n) {
        const int64_t price = XDefine::DailyCertificateGoldTable[static_cast<size_t>(n)];
        EXPECT_EQ(view->m_GoldTxt->GetText(), VLUtility::MoneyToString(price)) << n;
        EXPECT_EQ(view->m_BuyTxt->GetText(), fmt::format("({}/5)", n));
        ASSERT_TRUE(view->m_BuyBtn->interactable) << n;
        const int64_t gold = Main().Gold();
        const int32_t certificates = XMaterialMgr::CertificateNum();
        Tap(view->m_BuyBtn);
        EXPECT_EQ(Main().Gold(), gold - price);
        EXPECT_EQ(XMaterialMgr::CertificateNum(), certificates + 1);
    }
    Shot("50013-certificate-limit");
    // At the limit: the last price, the total twice, and a button that does nothing.
    EXPECT_EQ(view->m_GoldTxt->GetText(), VLUtility::MoneyToString(XDefine::DailyCertificateGoldTable[total - 1]));
    EXPECT_EQ(view->m_BuyTxt->GetText(), "(5/5)");
    EXPECT_FALSE(view->m_BuyBtn->interactable);
    const int64_t gold = Main().Gold();
    Tap(view->m_BuyBtn);
    EXPECT_EQ(Main().Gold(), gold);
    EXPECT_EQ(Main().DailyCertificateGoldCount(), total);
}

TEST_F(XRewardAndShopPanelsTest, ShopBuyWaitsForEnoughGoldAndTheVideoSideShowsItsCount) {
    Main().CalculateGold(XDefine::DailyCertificateGoldTable[0] - 1);
    Main().SetDailyCertificateVideoCount(XDefine::DailyCertificateVideoTotal);
    Open(XUIDefine::CertificatePanel);
    XCertificatePanel* view = Ctrl<XCertificatePanelCtrl>(XUIDefine::CertificatePanel)->GetView();
    EXPECT_FALSE(view->m_BuyBtn->interactable);
    EXPECT_EQ(view->m_VideoTxt->GetText(), "(10/10)");
    EXPECT_FALSE(view->m_VideoBtn->interactable);
    // One more coin arrives while the shop is open: the button follows the gold.
    Main().CalculateGold(1);
    EXPECT_TRUE(view->m_BuyBtn->interactable);
    Tap(view->m_BuyBtn);
    EXPECT_EQ(Main().Gold(), 0);
    EXPECT_EQ(view->m_BuyTxt->GetText(), "(1/5)");
    EXPECT_FALSE(view->m_BuyBtn->interactable);
}

} // namespace
