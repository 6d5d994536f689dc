// The toast layer as the game runs it: registered by XUIDefine, its view loaded from the asset
// table's "ui/50014", shown by the tag bus, and fed by AlertPop events.
#include "game/ui/alert/XAlertUICtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/event/VLEventManager.h"
#include "framework/input/VLInputModule.h"
#include "framework/ui/VLUICanvas.h"
#include "framework/ui/VLUIEvent.h"
#include "framework/ui/VLUIMananger.h"
#include "game/event/XEventManager.h"
#include "game/launch/AppLoad.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/alert/XAlertPop.h"
#include "support/UITestScene.h"

namespace {

// Tests act on the layer through the two event buses and read the toasts back as children of its
// view. SetUp leaves the layer registered but not shown, so a test calls Show before an alert can
// produce a toast, then runs frames for it to move, fade and go.
class XAlertUICtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartHeadless();
        eng::GameObject::Create("VLDirectorGo")->AddComponent<VLInputModule>();
        // The resource root outlives a test, so the old one is read before SetRoot replaces it and
        // put back by TearDown.
        m_OldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
        AppLoad::LoadResConfig("GlobalAssets");
        XEventManager::Init(XEvent::MaxNum);
        VLUICanvas::RegisterDefaultTemplate();
        canvasGo = eng::Prefabs::Instantiate(VLUICanvas::TEMPLATE_NAME);
        canvasGo->GetComponent<VLUICanvas>()->init();
        XUIDefine::Init();
        ctrl = VLUIMananger::SP()->GetUICtrl<XAlertUICtrl>(XUIDefine::AlertUI);
    }
    void TearDown() override {
        uitest::ResetWorld();
        eng::Prefabs::Clear();
        eng::Resources::SetRoot(m_OldRoot);
    }
    static void Show() { VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::AlertUI)); }
    static void Alert(const char* text) { XEventManager::SendEvent(XEvent::AlertPop, VLArgs::Of(text)); }
    // Toasts come in sibling order, oldest first, and without a view the list is empty. A pointer
    // is good only until its toast is destroyed, so tests that run past that point hold an
    // eng::Ref.
    std::vector<eng::GameObject*> Toasts() const {
        std::vector<eng::GameObject*> out;
        if (!ctrl->GetView()) return out;
        for (eng::Transform* t : ctrl->GetView()->GetTransform()->Children()) out.push_back(t->GetGameObject());
        return out;
    }
    static float Y(eng::GameObject* go) { return go->GetComponent<eng::RectTransform>()->CanvasRect().y; }
    // The middle stays put while a toast pops in (it scales about its centre).
    static float MidY(eng::GameObject* go) {
        const auto r = go->GetComponent<eng::RectTransform>()->CanvasRect();
        return r.y + r.height / 2;
    }
    static float Alpha(eng::GameObject* go) { return go->GetComponent<eng::CanvasGroup>()->alpha; }
    // Counts 60 frames to the second. The added half rounds to the nearest frame, so 1.3 s gives
    // 78 even if the float product lands just below it.
    static void Run(float seconds) { uitest::Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::string m_OldRoot;
    eng::GameObject* canvasGo = nullptr;
    XAlertUICtrl* ctrl = nullptr;
};

TEST_F(XAlertUICtrlTest, AlertShowsAToastForAboutTwoSecondsThenItGoes) {
    ASSERT_NE(ctrl, nullptr) << "registered under 50014";
    Alert("too early"); // the layer is not up yet: nothing to show it on
    Show();
    ASSERT_TRUE(ctrl->IsShow());
    EXPECT_TRUE(Toasts().empty());

    Alert("即将开放");
    ASSERT_EQ(Toasts().size(), 1u);
    eng::GameObject* toast = Toasts()[0];
    const float startY = MidY(toast);
    uitest::Frames(1);
    std::vector<std::string> texts = eng::UITree::Texts(canvasGo);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "即将开放"), texts.end());
    // The alert sent before Show must be dropped, not kept and shown later.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "too early"), 0);
    EXPECT_NEAR(startY, 1136.0f / 2 + XAlertUICtrl::START_Y, 1.0f);
    EXPECT_GT(toast->GetComponent<eng::RectTransform>()->sizeDelta.x, XAlertPop::MIN_WIDTH - 1);

    // Long enough to read: fully shown after a second, fading towards two, then gone.
    Run(1.0f);
    EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
    EXPECT_NEAR(MidY(toast), startY, 1.0f) << "a toast alone stays in its place";
    // 1 + 60 + 45 frames make 106, about 1.77 s, which is inside the fade. The 18 frames run below
    // bring the age to 124, about 2.07 s, past the end.
    Run(0.75f);
    EXPECT_LT(Alpha(toast), 1.0f);
    EXPECT_GT(Alpha(toast), 0.0f);
    eng::Ref<eng::GameObject> alive = toast;
    Run(0.3f);
    EXPECT_FALSE(alive) << "destroyed when its sequence ends";
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(XAlertUICtrlTest, NewToastsPushTheShowingOnesUpAndTheOldestBeyondTheStackGoes) {
    Show();
    Alert("first");
    Run(0.5f);
    Alert("second");
    Alert("third");
    ASSERT_EQ(Toasts().size(), 3u);
    eng::Ref<eng::GameObject> first = Toasts()[0], second = Toasts()[1], third = Toasts()[2];
    Run(0.3f);
    // Stacked rows, newest at the bottom, none covering another.
    const float h = third->GetComponent<eng::RectTransform>()->CanvasRect().height;
    EXPECT_GE(Y(second.Get()), Y(third.Get()) + h);
    EXPECT_GE(Y(first.Get()), Y(second.Get()) + h);
    EXPECT_NEAR(Y(first.Get()) - Y(third.Get()), 2 * XAlertUICtrl::STACK_STEP, 1.0f);
    // Each keeps its own time: the first goes first.
    Run(1.3f);
    // The first toast is now 30 + 18 + 78 = 126 frames old, 2.1 s, while the second has lived 96
    // frames, 1.6 s, and must still be visible.
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_GT(Alpha(second.Get()), 0.0f);
    // A fourth pushes the stack past its top: the oldest still showing fades at once.
    Alert("fourth");
    Alert("fifth");
    Alert("sixth");
    Run(0.3f);
    // At 114 frames, 1.9 s, the second is gone because three newer alerts pushed it out; without
    // that limit five toasts could be standing here.
    EXPECT_FALSE(second);
    EXPECT_LE(Toasts().size(), static_cast<size_t>(XAlertUICtrl::MAX_STACK));
    Run(2.1f);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(XAlertUICtrlTest, ToastLayerStaysAboveScreensOpenedLaterAndLetsTapsThrough) {
    Show();
    eng::GameObject* root = canvasGo->GetComponent<VLUICanvas>()->Root();
    // Created after the layer was shown, the panel starts as the later sibling and would cover the
    // toasts. One frame is enough for the layer to move back to the last place.
    auto* panel = uitest::MakeBox(root, "LaterPanel", 0, 0, 640, 1136);
    int clicks = 0;
    uitest::MakeButton(panel, "Button", 220, 900, 200, 120, &clicks);
    eng::GameObject* layer = ctrl->GetView()->GetGameObject();
    Alert("covering the button");
    uitest::Frames(1);
    EXPECT_EQ(layer->GetTransform()->GetSiblingIndex(), root->GetTransform()->ChildCount() - 1);
    // The button spans x 220 to 420 and y 900 to 1020, so this point hits both it and the toast.
    // The click counts only if the toast does not catch the pointer.
    eng::InputSimulator::Tap({320, 968}); // where the toast is
    uitest::Flush();
    EXPECT_EQ(clicks, 1);
}

TEST_F(XAlertUICtrlTest, DestroyedLayerStopsListeningAndComesBackOnTheNextShow) {
    Show();
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIDestory, VLArgs::Of(XUIDefine::AlertUI));
    // A handler left behind would act for a view that no longer exists.
    EXPECT_EQ(XEventManager::HandlerCount(XEvent::AlertPop), 0u);
    Alert("nowhere to go");
    Show();
    EXPECT_TRUE(Toasts().empty());
    Alert("back");
    EXPECT_EQ(Toasts().size(), 1u);
    // Exactly one handler after the second show: a double subscription would make two toasts from
    // one alert.
    EXPECT_EQ(XEventManager::HandlerCount(XEvent::AlertPop), 1u);
}

} // namespace
