// Through a passing scale (an opening panel's pop) texts stretch the glyphs of their resting size
// instead of rasterising a new font size at every step; lasting scales keep their own.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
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

TEST_F(PassingScaleTest, APopReusesTheRestingGlyphsAtTheDrawnSize) {
    // The text's ink spans about 80 pixels at rest: its left edge moves in as the panel shrinks.
    auto inkLeft = [this](float scale) {
        Draw(scale, 0, 0);
        SDL_Surface* s = Renderer::ReadPixels();
        int left = 200;
        for (int y = 80; y < 120; ++y)
            for (int x = 0; x < 200; ++x) {
                const uint32_t p = static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
                if (p != 0xFF0000u && p != 0x000000u && x < left) left = x;
            }
        SDL_FreeSurface(s);
        return left;
    };
    const int rest = inkLeft(1.0f);
    const size_t glyphs = TextRenderer::CachedGlyphs();
    const int popped = inkLeft(0.9f);
    for (float s : {0.93f, 0.97f, 1.02f, 1.0f}) Draw(s, 100, 100);
    EXPECT_EQ(TextRenderer::CachedGlyphs(), glyphs) << "no glyph rasterised for the pop's steps";
    EXPECT_GT(popped, rest + 2) << "the text is drawn at the popped size (" << rest << " at rest)";
    EXPECT_LT(popped, 100);
    // A lasting scale far from 1 gets glyphs of its own size.
    Draw(0.5f, 100, 100);
    EXPECT_GT(TextRenderer::CachedGlyphs(), glyphs);
}

} // namespace
