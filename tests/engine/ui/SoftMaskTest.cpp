/*
 * Renders a red overlay through a soft mask into a headless 200 x 200 target and reads single
 * pixels back. The test changes the mask between frames, and each pixel read clears, renders and
 * copies the screen anew, so a change to the mask shows in the next reading.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SoftMask.h"

using namespace eng;

namespace {

class SoftMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Screen::SetSize(200, 200);
        ASSERT_TRUE(Renderer::InitHeadless(200, 200));
        root = GameObject::Create("Canvas");
        EnsureRect(root);
        canvas = root->AddComponent<Canvas>();
        // With the reference equal to the screen size one canvas unit is one pixel, so the tests
        // can use unit positions as pixel coordinates.
        canvas->referenceResolution = {200, 200};
    }
    void TearDown() override {
        SceneManager::Reset();
        Renderer::Shutdown();
        Screen::SetSize(640, 1136);
    }
    // Red of the screen pixel at (x, y) from the top-left after one frame.
    int RedAt(int x, int y) {
        Renderer::Clear(Color::Black());
        canvas->Render();
        SDL_Surface* s = Renderer::ReadPixels();
        // The pitch is in bytes and a pixel takes four, so pitch / 4 is the row step in pixels.
        // Red lies in bits 16 to 23.
        int r = static_cast<int>((static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] >> 16) & 0xFF);
        SDL_FreeSurface(s);
        return r;
    }
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(SoftMaskTest, InvertedMaskCutsASoftHoleInAnOverlay) {
    auto* hole = GameObject::Create("Hole", root);
    // The centred 100-unit square covers 50 to 150 on both axes.
    EnsureRect(hole)->Place({0.5f, 0.5f}, {100, 100});
    auto* mask = hole->AddComponent<SoftMask>();
    mask->inverted = true;
    mask->feather = 20;
    auto* overlay = GameObject::Create("Overlay", hole);
    // Negative margins grow the overlay past its parent by 100 on each side, from -50 to 250. It
    // must be a child of the hole for the mask to apply to it.
    EnsureRect(overlay)->Stretch({-100, -100}, {-100, -100}); // the whole screen
    overlay->AddComponent<Image>()->color = Color(1, 0, 0, 1);

    EXPECT_EQ(RedAt(100, 100), 0) << "the centre of the hole shows what is below";
    EXPECT_EQ(RedAt(10, 10), 255) << "outside the hole the overlay is whole";
    // The mask's edge is at x = 50, so x = 60 is halfway through the feather and about half the
    // red should remain. The wide bounds leave the shape of the falloff open.
    int edge = RedAt(60, 100); // 10 units into the 20-unit feather
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);

    // The same two pixels must now swap their values: the overlay shows inside the square only.
    mask->inverted = false;
    EXPECT_EQ(RedAt(100, 100), 255);
    EXPECT_EQ(RedAt(10, 10), 0);
}

} // namespace
