// The gallery in-process: its tree reads as built and taps land on its widgets.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITree.h"
#include "framework/input/VLInputModule.h"
#include "game/gallery/XGalleryScene.h"
#include "support/UITestScene.h"

using namespace eng;

namespace {

class XGallerySceneUITest : public ::testing::Test {
protected:
    // Order matters: the headless engine comes first, then the asset root and the input module,
    // and only then the scene that uses them. Two frames run before a test looks at the tree.
    void SetUp() override {
        uitest::StartHeadless();
        Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
        GameObject::Create("VLDirectorGo")->AddComponent<VLInputModule>();
        XGalleryScene::Build();
        uitest::Frames(2);
        canvas = GameObject::Find("GalleryCanvas");
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use canvas
        // without checking it.
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override { uitest::ResetWorld(); }
    GameObject* canvas = nullptr;
};

TEST_F(XGallerySceneUITest, TreeReadsAndTapsReachWidgets) {
    auto texts = UITree::Texts(canvas);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "控件展示 Widget Gallery"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "魔法老师 Lv.1"), texts.end()) << UITree::Dump(canvas);
    EXPECT_EQ(UITree::Find(canvas, "Panel/Title/Text")->GetComponent<Text>()->GetText(), "控件展示 Widget Gallery");

    // The second tab takes over from the first.
    GameObject* tabs = UITree::Find(canvas, "Panel/Tabs");
    ASSERT_NE(tabs, nullptr);
    // The tabs are taken by child order, so the first child must be the one that starts selected.
    auto* first = tabs->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Toggle>();
    auto* second = tabs->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<Toggle>();
    UITree::Tap(second->GetGameObject());
    // Flushed before the toggles are read, so the checks see the state after the tap has been
    // handled.
    uitest::Flush();
    EXPECT_TRUE(second->IsOn());
    EXPECT_FALSE(first->IsOn());

    // The disabled button ignores taps; the primary one hears them.
    std::vector<Button*> buttons = canvas->GetComponentsInChildren<Button>();
    // Guards the fixed indexes below: the primary button is expected at 0 and the disabled one at
    // 3, so adding or reordering buttons means updating them.
    ASSERT_EQ(buttons.size(), 4u);
    int primary = 0, locked = 0;
    buttons[0]->AddListener([&] { ++primary; });
    // The disabled button gets a listener too; its count staying at 0 shows that the tap was
    // ignored, not merely unheard.
    buttons[3]->AddListener([&] { ++locked; });
    UITree::Tap(buttons[0]->GetGameObject());
    UITree::Tap(buttons[3]->GetGameObject());
    uitest::Flush();
    EXPECT_EQ(primary, 1);
    EXPECT_EQ(locked, 0);
}

} // namespace
