// Tabs report their index when turned on, through real taps on a toggle group.
#include "game/ui/widget/XToggleTab.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UITree.h"
#include "framework/input/VLInputModule.h"
#include "support/UITestScene.h"

namespace {

class XToggleTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartHeadless();
        eng::GameObject::Create("VLDirectorGo")->AddComponent<VLInputModule>();
        auto* canvas = uitest::MakeCanvas();
        auto* bar = eng::GameObject::Create("Tabs", canvas);
        eng::EnsureRect(bar)->Stretch();
        auto* group = bar->AddComponent<eng::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The boxes start at x 20, 220 and 420 and are 180 wide, so they do not overlap and a
            // tap lands on one tab only.
            auto* go = uitest::MakeBox(bar, "Tab" + std::to_string(i), 20.0f + 200 * i, 900, 180, 80);
            go->AddComponent<eng::Toggle>()->SetGroup(group);
            tabs.push_back(go->AddComponent<XToggleTab>());
            // The callback captures the fixture; TearDown resets the world while the fixture and
            // its vectors still exist.
            tabs.back()->Init(i, [this](int32_t index) { heard.push_back(index); });
        }
        // One frame passes first, so the new objects have started before a test taps them.
        uitest::Frames(1);
    }
    void TearDown() override { uitest::ResetWorld(); }

    std::vector<XToggleTab*> tabs;
    std::vector<int32_t> heard;
};

TEST_F(XToggleTabTest, CallsBackOnlyWhenATabTurnsOn) {
    // Turning a tab on from code reports its index just as a tap does.
    tabs[0]->SetIsOn(true);
    EXPECT_EQ(heard, std::vector<int32_t>{0});
    EXPECT_TRUE(tabs[0]->IsOn());

    eng::UITree::Tap(tabs[2]->GetGameObject());
    uitest::Flush();
    EXPECT_TRUE(tabs[2]->IsOn());
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_EQ(heard, (std::vector<int32_t>{0, 2})) << "tab 0 turning off calls nothing";

    eng::UITree::Tap(tabs[2]->GetGameObject()); // the group keeps the on tab on
    uitest::Flush();
    EXPECT_EQ(heard, (std::vector<int32_t>{0, 2}));

    // A second Init replaces both index and callback: the tab reports 100 + 7 = 107 once, and the
    // old callback's 1 does not appear.
    tabs[1]->Init(7, [this](int32_t index) { heard.push_back(100 + index); }); // re-aimed, not doubled
    tabs[1]->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<int32_t>{0, 2, 107}));
}

} // namespace
