// The furniture panel driven by injected taps on the real player data: the button of each
// variant follows gold, prestige, ownership and use (900 of 1000 gold is a video purchase, 899
// is not); 使用中 does nothing; surplus rows go inactive; a gold change while hidden rebuilds the
// rows at the next show; buying pays and puts the piece in use; the video path goes through the
// confirm panel and pays only for a watched video.
#include "game/ui/furniture/XFurniturePanelCtrl.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/XFurnitureVo.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/ui/ProgressionFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/furniture/XFurniturePanelItem.h"
#include "game/ui/video/XRewardedVideoPanelCtrl.h"
#include "game/userdata/rule/XRuleBase.h"

namespace {

constexpr int32_t TYPE_A = 10701;      // three variants and the empty spot
constexpr int32_t TYPE_B = 10801;      // one variant and the empty spot
constexpr int32_t CHEAP = 10701001;    // 1000 gold, no prestige
constexpr int32_t PRESTIGE = 10701002; // 1000 gold, 100 prestige
constexpr int32_t DEAR = 10701003;     // 50000 gold

class XFurniturePanelCtrlTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        VLTextAsset table("tables/10002", R"([
            {"id":10701000,"type":10701,"factroyID":0,"fname":"空位","icon":"F10701000","gold":0,"prestige":0},
            {"id":10701001,"type":10701,"factroyID":2,"fname":"小仙人掌","icon":"F10701001","gold":1000,"prestige":0,
             "addPrestige":5,"income":2,"description":"一盆"},
            {"id":10701002,"type":10701,"factroyID":2,"fname":"向日葵","icon":"F10701002","gold":1000,"prestige":100,
             "addPrestige":50,"income":20},
            {"id":10701003,"type":10701,"factroyID":2,"fname":"发光蘑菇","icon":"F10701003","gold":50000,"prestige":0},
            {"id":10801000,"type":10801,"factroyID":0,"fname":"空位","icon":"F10801000","gold":0,"prestige":0},
            {"id":10801001,"type":10801,"factroyID":2,"fname":"小灯泡","icon":"F10801001","gold":4400,"prestige":0}])");
        ASSERT_TRUE(XFurnitureVoCfgMgr::SP()->Init(&table));
        m_Ctrl = Register<XFurniturePanelCtrl>(XUIDefine::FurniturePanel);
        m_Video = Register<XRewardedVideoPanelCtrl>(XUIDefine::RewardedVideoPanel);
        SetPrestige(0);
    }
    void Open(int32_t type) {
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::FurniturePanel, type));
        uitest::Frames(2);
    }
    void Close() {
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(XUIDefine::FurniturePanel));
        uitest::Frames(1);
    }
    XFurniturePanelItem* Row(int32_t id) const {
        for (XFurniturePanelItem* item : m_Ctrl->ActiveItems())
            if (item->Vo() && item->Vo()->ID() == id) return item;
        return nullptr;
    }
    std::string Text(int32_t id) const { return Row(id) ? Row(id)->BuyBtnText()->GetText() : "<no row>"; }
    bool Pressable(int32_t id) const { return Row(id) && Row(id)->BuyBtn()->interactable; }

    XFurniturePanelCtrl* m_Ctrl = nullptr;
    XRewardedVideoPanelCtrl* m_Video = nullptr;
};

TEST_F(XFurniturePanelCtrlTest, ButtonFollowsGoldPrestigeOwnershipAndUse) {
    struct Case {
        int64_t gold, prestige;
        int32_t id;
        const char* text;
        bool pressable;
    };
    const Case cases[] = {
        {1000, 0, CHEAP, "购买", true},           {900, 0, CHEAP, "▶ 视频购买", true},
        {899, 0, CHEAP, "购买", false},           {1000000, 99, PRESTIGE, "购买", false},
        {1000, 100, PRESTIGE, "购买", true},      {899, 100, PRESTIGE, "购买", false},
        {900, 100, PRESTIGE, "▶ 视频购买", true},
    };
    for (const Case& c : cases) {
        SetGold(c.gold);
        SetPrestige(c.prestige);
        Open(TYPE_A);
        EXPECT_EQ(Text(c.id), c.text) << c.gold << " gold, " << c.prestige << " prestige, furniture " << c.id;
        EXPECT_EQ(Pressable(c.id), c.pressable) << c.gold << " gold, " << c.prestige << " prestige, furniture " << c.id;
        Close();
    }
    // Owned reads 使用, in use 使用中, whatever the gold; the empty spot is never listed.
    SetGold(0);
    Main().AddFurniture(CHEAP);
    Main().AddFurniture(DEAR);
    Room().FurnitureChange(TYPE_A, DEAR);
    Open(TYPE_A);
    EXPECT_EQ(m_Ctrl->ActiveItems().size(), 3u);
    EXPECT_EQ(Row(10701000), nullptr);
    EXPECT_EQ(Text(CHEAP), "使用");
    EXPECT_EQ(Text(DEAR), "使用中");
    EXPECT_EQ(Row(CHEAP)->GoldText()->GetText(), "1000");
    EXPECT_EQ(Row(PRESTIGE)->EPrestigeText()->GetText(), "+50");
    EXPECT_EQ(Row(PRESTIGE)->EGoldText()->GetText(), "+20/人");
}

TEST_F(XFurniturePanelCtrlTest, InUseDoesNothingAndThePanelStays) {
    Main().AddFurniture(CHEAP);
    Room().FurnitureChange(TYPE_A, CHEAP);
    Open(TYPE_A);
    ASSERT_EQ(Text(CHEAP), "使用中");
    ASSERT_TRUE(Pressable(CHEAP));
    Tap(Row(CHEAP)->BuyBtn());
    EXPECT_TRUE(m_Ctrl->IsShow());
    EXPECT_TRUE(XRuleBase::FurnitureUsing(TYPE_A, CHEAP));
    EXPECT_TRUE(m_Shows.empty() || m_Shows.back() == XUIDefine::FurniturePanel);

    // 使用 on the other owned one changes the piece in use and closes the panel.
    Main().AddFurniture(DEAR);
    Close();
    SetGold(5); // what the panel rebuilds on
    Open(TYPE_A);
    Tap(Row(DEAR)->BuyBtn());
    EXPECT_FALSE(m_Ctrl->IsShow());
    EXPECT_TRUE(XRuleBase::FurnitureUsing(TYPE_A, DEAR));
}

TEST_F(XFurniturePanelCtrlTest, FewerVariantsDeactivateSurplusRowsAndHiddenGoldChangesRebuild) {
    SetGold(899);
    Open(TYPE_A);
    EXPECT_EQ(m_Ctrl->ActiveItems().size(), 3u);
    Close();
    Open(TYPE_B);
    EXPECT_EQ(m_Ctrl->Items().size(), 3u);
    ASSERT_EQ(m_Ctrl->ActiveItems().size(), 1u);
    EXPECT_EQ(m_Ctrl->ActiveItems()[0]->Vo()->ID(), 10801001);
    Close();

    Open(TYPE_A);
    EXPECT_FALSE(Pressable(CHEAP));
    Close();
    SetGold(1000); // while hidden: the next show of the same type rebuilds
    EXPECT_TRUE(m_Ctrl->IsDirty());
    Open(TYPE_A);
    EXPECT_TRUE(Pressable(CHEAP));
    EXPECT_EQ(Text(CHEAP), "购买");
    // While shown, a gold change rebuilds at once.
    SetGold(900);
    EXPECT_EQ(Text(CHEAP), "▶ 视频购买");
}

TEST_F(XFurniturePanelCtrlTest, BuyPaysAndUsesAndTheVideoPathPaysOnlyWhenWatched) {
    SetGold(1500);
    Open(TYPE_A);
    Tap(Row(CHEAP)->BuyBtn());
    EXPECT_FALSE(m_Ctrl->IsShow());
    EXPECT_EQ(Main().Gold(), 500);
    EXPECT_TRUE(Main().HasFurniture(CHEAP));
    EXPECT_TRUE(XRuleBase::FurnitureUsing(TYPE_A, CHEAP));
    EXPECT_TRUE(m_Videos.empty());

    // 900 of 1000 with the prestige: the confirm panel first, then the "装饰差价" video.
    SetPrestige(100);
    SetGold(900);
    Open(TYPE_A);
    ASSERT_EQ(Text(PRESTIGE), "▶ 视频购买");
    Tap(Row(PRESTIGE)->BuyBtn());
    ASSERT_TRUE(m_Video->IsShow());
    EXPECT_TRUE(m_Videos.empty());
    // Cancel: nothing asked, nothing paid; the panel stays for another try.
    Tap(m_Video->GetView()->CancelBtn());
    EXPECT_FALSE(m_Video->IsShow());
    EXPECT_TRUE(m_Videos.empty());
    EXPECT_TRUE(m_Ctrl->IsShow());

    m_VideoWatched = false;
    Tap(Row(PRESTIGE)->BuyBtn());
    ASSERT_TRUE(m_Video->IsShow());
    uitest::Frames(12); // the confirm panel's pop
    Tap(m_Video->GetView()->ConfirmBtn());
    EXPECT_EQ(m_Videos, std::vector<std::string>{XFurniturePanelCtrl::VIDEO_NAME});
    EXPECT_FALSE(Main().HasFurniture(PRESTIGE));
    EXPECT_EQ(Main().Gold(), 900);

    m_VideoWatched = true;
    Tap(Row(PRESTIGE)->BuyBtn());
    uitest::Frames(12);
    Tap(m_Video->GetView()->ConfirmBtn());
    EXPECT_EQ(m_Videos.size(), 2u);
    EXPECT_TRUE(Main().HasFurniture(PRESTIGE));
    EXPECT_TRUE(XRuleBase::FurnitureUsing(TYPE_A, PRESTIGE));
    EXPECT_EQ(Main().Gold(), 0);
    EXPECT_FALSE(m_Ctrl->IsShow());
}

} // namespace
