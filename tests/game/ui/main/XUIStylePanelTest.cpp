// The panel anatomy as screens use it, on a real canvas with injected taps: the backdrop and ✕
// close, a tap on the panel itself does not; the disabled look refuses presses and says why;
// a locked cell reads ????; pill tabs report the chosen index; countdowns warn under a minute.
#include "game/ui/main/XUIStylePanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/input/VLInputModule.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/widget/XToggleTab.h"
#include "support/UITestScene.h"

namespace {

// Builds single pieces with XUIStylePanel on a bare canvas, without a controller or registered
// screen, and taps them at their screen positions. SetUp starts the headless engine before it
// creates the input module and the stretched canvas that the taps need. Each tap is flushed before
// the helper returns, so counters raised by callbacks can be read on the next line. TearDown
// resets the world, so canvas and everything built on it last for one test.
class XUIStylePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartHeadless();
        eng::GameObject::Create("VLDirectorGo")->AddComponent<VLInputModule>();
        canvas = uitest::MakeCanvas();
        eng::EnsureRect(canvas)->Stretch();
    }
    void TearDown() override { uitest::ResetWorld(); }
    static void TapAt(eng::Vec2 p) {
        eng::InputSimulator::Tap(p);
        uitest::Flush();
    }
    // The tap goes to a position, not to the object: whatever lies on top at that point receives
    // it. The covered button below relies on this.
    static void Tap(const eng::GameObject* go) { TapAt(eng::UITree::ScreenPoint(go)); }

    eng::GameObject* canvas = nullptr;
};

TEST_F(XUIStylePanelTest, BackdropAndCloseControlCloseThePanelButItsBodyDoesNot) {
    int closes = 0;
    auto* root = XUIStyle::Fill(canvas, "Screen");
    auto f = XUIStylePanel::PanelFrame(root, "标题", 600, [&] { ++closes; });
    ASSERT_NE(f.closeBtn, nullptr);
    uitest::Frames(2);
    EXPECT_EQ(f.title->GetText(), "标题");

    Tap(f.body);
    EXPECT_EQ(closes, 0);
    TapAt({20, 300}); // outside the panel: the backdrop
    EXPECT_EQ(closes, 1);
    Tap(f.closeBtn->GetGameObject());
    EXPECT_EQ(closes, 2);

    // Without a close action the backdrop still swallows taps, and there is no ✕.
    auto* other = XUIStyle::Fill(canvas, "Other");
    int below = 0;
    auto* belowBtn = uitest::MakeButton(other, "Below", 0, 300, 80, 80, &below);
    uitest::Frames(1);
    Tap(belowBtn->GetGameObject());
    // Proves that the button works while uncovered. Without this, the unchanged count at the end
    // could also come from a button that never reacted.
    ASSERT_EQ(below, 1);
    // Created after the button under the same parent, so its backdrop lies over it.
    auto f2 = XUIStylePanel::PanelFrame(other, "无关闭", 400);
    EXPECT_EQ(f2.closeBtn, nullptr);
    uitest::Frames(1);
    Tap(belowBtn->GetGameObject());
    EXPECT_EQ(below, 1);
}

TEST_F(XUIStylePanelTest, DisabledButtonRefusesPressesAndShowsWhyThenRecovers) {
    int presses = 0;
    auto b = XUIStylePanel::Action(canvas, "Buy", "购买", XUIStylePanel::Kind::Video, {0.5f, 0.5f}, {240, 80}, {},
                                   "🪙", "1000");
    b.button->AddListener([&] { ++presses; });
    // The Video kind puts the "▶ " in front; the caller passes only the caption.
    EXPECT_EQ(b.caption->GetText(), "▶ 购买");
    uitest::Frames(1);

    XUIStylePanel::SetDisabled(b, true, "差 100");
    Tap(b.Go());
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(b.cost->GetText(), "差 100");
    EXPECT_TRUE(b.costIcon->grayscale);

    XUIStylePanel::SetDisabled(b, false);
    // The reason had taken the place of the price in the cost text, so the price is written again
    // after enabling.
    XUIStylePanel::SetCost(b, "1000");
    Tap(b.Go());
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(b.costIcon->grayscale);
    EXPECT_EQ(b.cost->GetText(), "1000");
}

TEST_F(XUIStylePanelTest, CellsTabsAndCountdowns) {
    auto cell = XUIStylePanel::ListCell(canvas, "Cell", {144, 176}, 96);
    XUIStylePanel::SetLocked(cell, true, "书虫先生");
    // While locked, the real name passed in is not shown.
    EXPECT_EQ(cell.name->GetText(), XUIStylePanel::LOCKED_NAME);
    EXPECT_EQ(cell.icon->color, eng::Color(0, 0, 0, 1));
    XUIStylePanel::SetLocked(cell, false, "书虫先生");
    EXPECT_EQ(cell.name->GetText(), "书虫先生");
    EXPECT_FALSE(cell.ring->IsEnabled());
    XUIStylePanel::SetSelected(cell, true);
    EXPECT_TRUE(cell.ring->IsEnabled());

    auto tabs = XUIStylePanel::PillTabs(canvas, {"市场", "图书馆"}, {0.5f, 1}, {0, -100});
    ASSERT_EQ(tabs.size(), 2u);
    std::vector<int32_t> chosen;
    for (int i = 0; i < 2; ++i) tabs[i]->Init(i, [&](int32_t index) { chosen.push_back(index); });
    // Switching a tab on from code reports its index too: the 0 in the expected list comes from
    // here, the 1 from the tap.
    tabs[0]->SetIsOn(true);
    uitest::Frames(1);
    Tap(tabs[1]->GetGameObject());
    EXPECT_EQ(chosen, (std::vector<int32_t>{0, 1}));
    // Choosing one tab switches the other off, and that is not reported as a choice.
    EXPECT_FALSE(tabs[0]->IsOn());

    auto* t = XUIStylePanel::Countdown(canvas, "Time", {0.5f, 0.5f}, {200, 40}, {});
    // 3 * 3600 + 62 is 10862 seconds: 3 hours, 1 minute and 2 seconds.
    XUIStylePanel::SetCountdown(t, 3 * 3600 + 62);
    EXPECT_EQ(t->GetText(), "⏱ 03:01:02");
    // Saved before the next call, which changes the colour because 59 seconds is under the minute.
    const eng::Color normal = t->GetStyle().color;
    XUIStylePanel::SetCountdown(t, 59, false);
    EXPECT_EQ(t->GetText(), "⏱ 00:59");
    EXPECT_NE(t->GetStyle().color, normal);
}

} // namespace
