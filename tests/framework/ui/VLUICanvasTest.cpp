/*
 * Checks how a view gets into the UI canvas and what happens when there is no canvas. A view's
 * first Show places its object under the canvas root, and later Hide and Show calls only switch
 * the object off and on. Each test builds its canvas from the default template and calls init()
 * itself. Scene, singletons and templates are global, so they are wiped around every test.
 */
#include "framework/ui/VLUICanvas.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/render/Camera.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIBaseView.h"
#include "framework/ui/VLUIEvent.h"

namespace {

class VLUICanvasTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        eng::SceneManager::Reset();
        eng::SingletonRegistry::ResetAll();
        eng::Prefabs::Clear();
    }
    // Registers the template on each call because Clean() has emptied the prefab table.
    static VLUICanvas* MakeCanvas() {
        VLUICanvas::RegisterDefaultTemplate();
        auto* canvas = eng::Prefabs::Instantiate(VLUICanvas::TEMPLATE_NAME)->GetComponent<VLUICanvas>();
        canvas->init();
        return canvas;
    }
};

TEST_F(VLUICanvasTest, AViewsFirstShowPutsItUnderTheRootKeepingItsLocalPlacement) {
    VLUICanvas* canvas = MakeCanvas();
    ASSERT_NE(canvas->Root(), nullptr);
    // The canvas is moved and scaled so that keeping the world placement would show. With the root
    // at identity, local x would become (10 - 100) / 2 = -45 instead of 10.
    canvas->GetTransform()->SetLocalPosition({100.0f, 50.0f, 0.0f});
    canvas->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});

    auto* go = eng::GameObject::Create("Panel");
    auto* view = go->AddComponent<VLUIBaseView>();
    go->GetTransform()->SetLocalPosition({10.0f, -20.0f, 0.0f});
    go->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    view->Show();
    EXPECT_EQ(go->GetTransform()->GetParent(), canvas->Root()->GetTransform());
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalPosition().y, -20.0f);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 0.5f);
    EXPECT_TRUE(go->IsActiveSelf());

    view->Hide();
    EXPECT_FALSE(go->IsActiveSelf());
    view->Show();
    EXPECT_TRUE(go->IsActiveSelf());
}

// The camera is read back after each call: setting the same one again changes nothing, and null
// clears it.
TEST_F(VLUICanvasTest, CameraChangesOnlyWhenDifferent) {
    VLUICanvas* canvas = MakeCanvas();
    auto* cam = eng::GameObject::Create("Cam")->AddComponent<eng::Camera>();
    canvas->SetCamera(cam);
    EXPECT_EQ(canvas->GetCamera(), cam);
    canvas->SetCamera(cam);
    EXPECT_EQ(canvas->GetCamera(), cam);
    canvas->SetCamera(nullptr);
    EXPECT_EQ(canvas->GetCamera(), nullptr);
}

TEST_F(VLUICanvasTest, WithoutACanvasAHiddenViewStillComesBack) {
    VLUICanvas* canvas = MakeCanvas();
    // Destroy only marks the object; the destroy pass ends it, and the event manager's update
    // follows before the subscription is checked.
    eng::Destroy(canvas->GetGameObject());
    eng::SceneManager::RunDestroyPass();
    VLEventManager::SP()->Update();
    EXPECT_FALSE(VLEventManager::SP()->IsSubscribed(VLUIEvent::UIAddCanvas, canvas));

    auto* go = eng::GameObject::Create("Panel");
    auto* view = go->AddComponent<VLUIBaseView>();
    view->Show();
    EXPECT_EQ(go->GetTransform()->GetParent(), nullptr);
    view->Hide();
    // No canvas answers here, so the view has to activate its own object again.
    view->Show();
    EXPECT_TRUE(go->IsActiveSelf());
}

} // namespace
