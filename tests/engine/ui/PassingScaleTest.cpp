// Through a passing scale (an opening panel's pop) images and texts stretch the pictures of their
// resting size instead of rasterising new ones at every step; lasting scales keep their own.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

class PassingScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Screen::SetSize(200, 200);
        ASSERT_TRUE(Renderer::InitHeadless(200, 200));
        root = GameObject::Create("Canvas");
        EnsureRect(root);
        canvas = root->AddComponent<Canvas>();
        canvas->referenceResolution = {200, 200};
        panel = GameObject::Create("Panel", root);
        EnsureRect(panel)->Place({0.5f, 0.5f}, {100, 100});
        auto* img = panel->AddComponent<Image>();
        img->sprite = Sprite::MakeShape("Card", SpriteShape::RoundRect, {100, 100}, Color(1, 0, 0));
        auto* label = GameObject::Create("Label", panel);
        EnsureRect(label)->Place({0.5f, 0.5f}, {90, 40});
        auto* text = label->AddComponent<Text>();
        text->SetText("怪物学校");
        text->Style().fontSize = 20;
    }
    void TearDown() override {
        SceneManager::Reset();
        Renderer::Shutdown();
        Screen::SetSize(640, 1136);
    }
    uint32_t Draw(float scale, int x, int y) {
        panel->GetTransform()->SetLocalScale({scale, scale, 1});
        Renderer::Clear(Color::Black());
        canvas->Render();
        SDL_Surface* s = Renderer::ReadPixels();
        uint32_t p = static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
        SDL_FreeSurface(s);
        return p;
    }
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(PassingScaleTest, APopReusesTheRestingPicturesAtTheDrawnSize) {
    Draw(1.0f, 100, 100);
    const size_t pictures = SpriteCache::Size(), glyphs = TextRenderer::CachedGlyphs();
    for (float s : {0.9f, 0.93f, 0.97f, 1.02f, 1.0f}) Draw(s, 100, 100);
    EXPECT_EQ(SpriteCache::Size(), pictures) << "no picture rasterised for the pop's steps";
    EXPECT_EQ(TextRenderer::CachedGlyphs(), glyphs) << "no glyph rasterised for the pop's steps";
    // At 0.9 the 100-pixel card covers 55..145.
    EXPECT_EQ(Draw(0.9f, 52, 100), 0x000000u);
    EXPECT_EQ(Draw(0.9f, 60, 100), 0xFF0000u);
    EXPECT_EQ(Draw(1.0f, 52, 100), 0xFF0000u);
    // A lasting scale far from 1 gets pictures of its own size.
    Draw(0.5f, 100, 100);
    EXPECT_GT(SpriteCache::Size(), pictures);
}

} // namespace
