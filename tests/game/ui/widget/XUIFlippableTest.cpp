// Mirroring changes what images and texts draw: rendered headless into a small canvas.
#include "game/ui/widget/XUIFlippable.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class XUIFlippableTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::Reset();
        // Screen, renderer and reference resolution are all 100 by 100, so one canvas unit is one
        // pixel and the tests can sample by layout position.
        eng::Screen::SetSize(100, 100);
        ASSERT_TRUE(eng::Renderer::InitHeadless(100, 100));
        root = eng::GameObject::Create("Canvas");
        eng::EnsureRect(root);
        canvas = root->AddComponent<eng::Canvas>();
        canvas->referenceResolution = {100, 100};
    }
    // The scene and the sprite cache are emptied while the renderer still exists. The screen size
    // is static, so it is set again to keep 100 by 100 from reaching later tests.
    void TearDown() override {
        eng::SceneManager::Reset();
        eng::SpriteCache::Clear();
        eng::Renderer::Shutdown();
        eng::Screen::SetSize(640, 1136);
    }
    // ReadPixels hands over a surface that the fixture must free, so each call releases the
    // previous frame. Anything needed from an earlier frame has to be read out before the next
    // Render.
    void Render() {
        if (frame) SDL_FreeSurface(frame);
        eng::Renderer::Clear(eng::Color::Black());
        canvas->Render();
        frame = eng::Renderer::ReadPixels();
    }
    // The pitch is in bytes and a pixel takes four, so pitch / 4 is the row length in pixels: with
    // a pitch of 400, (5, 50) is element 5005. Render must have run first.
    uint32_t At(int x, int y) const { return static_cast<uint32_t*>(frame->pixels)[y * frame->pitch / 4 + x]; }
    int Red(int x, int y) const { return static_cast<int>((At(x, y) >> 16) & 0xFF); }
    int Blue(int x, int y) const { return static_cast<int>(At(x, y) & 0xFF); }
    // Summed brightness of the frame's columns [x0, x1).
    long Columns(int x0, int x1) const {
        // Only the green byte is added up; for white text on black it equals the other two
        // channels.
        long sum = 0;
        for (int y = 0; y < frame->h; ++y)
            for (int x = x0; x < x1; ++x) sum += (At(x, y) >> 8) & 0xFF;
        return sum;
    }
    // An image filling the screen with a gradient from red to blue (left to right, or top to
    // bottom when vertical).
    eng::GameObject* Gradient(bool vertical) {
        auto* go = eng::GameObject::Create("Arrow", root);
        eng::EnsureRect(go)->Stretch();
        auto sprite =
            eng::Sprite::MakeShape("Gradient", eng::SpriteShape::Gradient, {100, 100}, eng::Color(1, 0, 0, 1));
        sprite->fill2 = eng::Color(0, 0, 1, 1);
        sprite->vertical = vertical;
        go->AddComponent<eng::Image>()->sprite = sprite;
        return go;
    }

    eng::GameObject* root = nullptr;
    eng::Canvas* canvas = nullptr;
    SDL_Surface* frame = nullptr;

public:
    // Runs after TearDown, which is fine for a surface: its pixels are ordinary memory and do not
    // belong to the renderer.
    ~XUIFlippableTest() override {
        if (frame) SDL_FreeSurface(frame);
    }
};

TEST_F(XUIFlippableTest, HorizontalMirrorSwapsLeftAndRight) {
    auto* go = Gradient(false);
    Render();
    // Confirms the unmirrored picture first, so the swap below means something. Five pixels in, a
    // linear blend still has about 95% of the edge colour, near 242, well above 200.
    ASSERT_GT(Red(5, 50), 200);
    ASSERT_GT(Blue(94, 50), 200);

    auto* flip = go->AddComponent<XUIFlippable>();
    flip->SetHorizontal(true);
    Render();
    EXPECT_GT(Blue(5, 50), 200);
    EXPECT_GT(Red(94, 50), 200);

    flip->SetEnabled(false); // the mirror acts only while enabled
    Render();
    EXPECT_GT(Red(5, 50), 200);
}

TEST_F(XUIFlippableTest, VerticalMirrorSwapsTopAndBottom) {
    auto* go = Gradient(true);
    // The flags are horizontal, then vertical; given at construction, they must already act on the
    // first render.
    go->AddComponent<XUIFlippable>(false, true); // set on the template
    Render();
    EXPECT_GT(Blue(50, 5), 200) << "the bottom colour is now at the top";
    EXPECT_GT(Red(50, 94), 200);
}

TEST_F(XUIFlippableTest, MirroredTextMovesToTheOtherSideOfItsBox) {
    auto* go = eng::GameObject::Create("Label", root);
    eng::EnsureRect(go)->Stretch();
    auto* text = go->AddComponent<eng::Text>();
    text->SetText("AB");
    text->Style().color = eng::Color::White();
    text->Style().fontSize = 30;
    text->Style().alignment = eng::TextAnchor::MiddleLeft;
    Render();
    // Both sums are taken now because the next Render replaces the frame. An empty right half is
    // needed for the mirrored check to prove a move.
    const long left = Columns(0, 50), right = Columns(50, 100);
    ASSERT_GT(left, 0);
    EXPECT_EQ(right, 0);

    go->AddComponent<XUIFlippable>()->SetHorizontal(true);
    Render();
    EXPECT_EQ(Columns(0, 50), 0);
    EXPECT_EQ(Columns(50, 100), left) << "the same pixels, mirrored";
}

} // namespace
