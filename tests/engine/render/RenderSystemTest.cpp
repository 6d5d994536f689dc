/*
 * Scenes are built from coloured squares, drawn by running whole application frames, and judged by
 * reading single pixels back from a 200 by 200 target. The fixture resets the engine's global
 * state, starts the platform and places one camera. Each test then changes sprites, layers, the
 * camera or input, runs a frame and samples the result, so a change shows only after the next
 * RunFrame.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

class RenderSystemTest : public ::testing::Test {
protected:
    // Old scenes, singletons, application state and input are cleared before the platform starts,
    // so nothing from an earlier test is drawn. If the start fails, the assertion leaves camera
    // null, and gtest skips the test body but still runs TearDown.
    void SetUp() override {
        SceneManager::Reset();
        SingletonRegistry::ResetAll();
        Application::Get().Reset();
        InputSimulator::Reset();
        PlatformOptions o;
        o.width = 200;
        o.height = 200;
        ASSERT_TRUE(Platform::Start(o));
        auto* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        // An orthographic size of 1 is half the view height: 200 px / 2 units gives the 100 px.
        camera->SetOrthographicSize(1.0f); // 100 px per unit
        camera->SetBackgroundColor(Color::Black());
    }
    void TearDown() override {
        // Overlay visibility and screen size are global and would carry over into later tests; the
        // F1 test ends with the overlay on.
        RenderSystem::SetOverlayVisible(false);
        Platform::Stop();
        SceneManager::Reset();
        Application::Get().Reset();
        Screen::SetSize(640, 1136);
    }
    uint32_t Pixel(int x, int y) {
        SDL_Surface* s = Renderer::ReadPixels();
        // The pitch is in bytes, so dividing by 4 turns the row offset into an index of 32-bit
        // pixels. The mask drops alpha, and the value is copied out before the surface is freed.
        uint32_t p = static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
        SDL_FreeSurface(s);
        return p;
    }
    SpriteRenderer* Square(const char* name, Color c, Vec3 pos, const char* layer, int order) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::MakeShape(name, SpriteShape::Rect, {100, 100}, c));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    Camera* camera = nullptr;
};

TEST_F(RenderSystemTest, SortingLayersOrdersAndCullingMask) {
    Square("Red", Color(1, 0, 0), {0, 0, 0}, "GameObjectFly", 0);
    auto* green = Square("Green", Color(0, 1, 0), {0, 0, 0}, "Room", 50);
    Square("Blue", Color(0, 0, 1), {0.5f, 0, 0}, "Room", 60);
    Application::Get().RunFrame(0.016f);
    EXPECT_EQ(Pixel(80, 100), 0xFF0000u) << "a later sorting layer wins over any order";
    EXPECT_EQ(Pixel(160, 100), 0x0000FFu) << "within a layer the higher order is on top";
    EXPECT_EQ(Pixel(20, 20), 0x000000u);
    // A black tint makes a silhouette; a layer outside the culling mask is not drawn.
    green->SetColor(Color::Black());
    GameObject::Find("Red")->SetLayer(Layers::UI);
    camera->SetCullingMask(~Layers::Mask(Layers::UI));
    Application::Get().RunFrame(0.016f);
    EXPECT_EQ(Pixel(80, 100), 0x000000u);
}

TEST_F(RenderSystemTest, F1TogglesTheOverlay) {
    Application::Get().RunFrame(0.016f);
    EXPECT_EQ(Pixel(8, 8), 0x000000u);
    // The overlay's box is dark, so it can be told from the background only once that is no longer
    // black.
    camera->SetBackgroundColor(Color::White());
    InputSimulator::PressKey(Key::F1);
    Application::Get().RunFrame(0.016f);
    EXPECT_TRUE(RenderSystem::OverlayVisible());
    EXPECT_NE(Pixel(6, 6), 0xFFFFFFu) << "the overlay's dark box";
}

} // namespace
