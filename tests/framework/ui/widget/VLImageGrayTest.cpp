// The grey switch changes what the image draws: rendered headless into a small canvas.
#include "framework/ui/widget/VLImageGray.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace eng;

namespace {

struct Rgb {
    int r, g, b;
};

// The screen, the headless renderer and the canvas reference resolution are all 100 x 100, so an
// image's position can be read back as pixel coordinates.
class VLImageGrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Screen::SetSize(100, 100);
        ASSERT_TRUE(Renderer::InitHeadless(100, 100));
        root = GameObject::Create("Canvas");
        EnsureRect(root);
        canvas = root->AddComponent<Canvas>();
        canvas->referenceResolution = {100, 100};
    }
    void TearDown() override {
        SceneManager::Reset();
        SpriteCache::Clear();
        Renderer::Shutdown();
        Screen::SetSize(640, 1136);
    }
    // Draws a fresh frame on each call, so a switch made just before is already in the returned
    // colour.
    Rgb At(int x, int y) {
        Renderer::Clear(Color::Black());
        canvas->Render();
        SDL_Surface* s = Renderer::ReadPixels();
        // The pitch is in bytes and a pixel takes four, so pitch / 4 is the row length in pixels.
        // The value is copied out before the surface is freed.
        uint32_t p = static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
        SDL_FreeSurface(s);
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    // A 40 x 40 image on the left half (plain colour) or the right half (a sprite).
    Image* MakeImage(bool withSprite) {
        auto* go = GameObject::Create(withSprite ? "Sprite" : "Plain", root);
        // The plain image covers x 5 to 45 and the sprite x 55 to 95, both y 30 to 70, so (25, 50)
        // and (75, 50) are their centres.
        EnsureRect(go)->Place({0, 0}, {40, 40}, {withSprite ? 55.0f : 5.0f, 30}, {0, 0});
        auto* image = go->AddComponent<Image>();
        if (withSprite) {
            image->sprite = Sprite::MakeShape("Red", SpriteShape::Rect, {40, 40}, Color(1, 0.1f, 0.1f, 1));
        } else {
            image->color = Color(0.1f, 0.2f, 1, 1);
        }
        return image;
    }

    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(VLImageGrayTest, GreyTurnsColourAndPictureToTheirLuminance) {
    Image* plain = MakeImage(false);
    Image* sprite = MakeImage(true);
    auto* plainGray = plain->GetGameObject()->AddComponent<VLImageGray>(true); // grey on the template
    auto* spriteGray = sprite->GetGameObject()->AddComponent<VLImageGray>();
    EXPECT_EQ(spriteGray->GetImage(), sprite);

    Rgb p = At(25, 50), s = At(75, 50);
    EXPECT_TRUE(plain->grayscale);
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
    // 0.0299 + 0.1174 + 0.114 = 0.2613, or about 67 of 255; the tolerance of 2 leaves room for
    // rounding.
    EXPECT_NEAR(p.r, 255 * (0.1 * 0.299 + 0.2 * 0.587 + 0.114), 2);
    EXPECT_GT(s.r, 200) << "not grey yet: red";
    EXPECT_LT(s.g, 60);

    spriteGray->SetIsGray(true);
    s = At(75, 50);
    EXPECT_EQ(s.r, s.g);
    EXPECT_EQ(s.g, s.b);
    // 0.299 + 0.0587 + 0.0114 = 0.3691, or about 94, well below the 200 that the red picture had
    // to exceed.
    EXPECT_NEAR(s.r, 255 * (0.299 + 0.1 * 0.587 + 0.1 * 0.114), 2);

    plainGray->SetIsGray(false);
    p = At(25, 50);
    EXPECT_GT(p.b, 240) << "back to its colour";
    EXPECT_LT(p.r, 40);
    spriteGray->SetIsGray(false);
    // This sprite has now been drawn red, grey and red again, so a grey copy kept under the same
    // key would show up here.
    EXPECT_GT(At(75, 50).r, 200) << "the coloured picture is cached apart from the grey one";
}

} // namespace
