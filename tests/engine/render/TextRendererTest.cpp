/*
 * Text is laid out into positioned glyphs, and both the layouts and the drawn pixels are checked.
 * The drawing test needs a headless renderer and compares two ways of colouring the same glyph.
 * The others work on layouts, measurements or stripped strings alone and look at glyph count,
 * order, position and flags.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

using namespace eng;

namespace {

// Coloured glyphs are tinted once into their own pictures; drawn, they give the pixels SDL's
// colour modulation of the white glyph gives, fading included (SDL's plain blender rounds a
// level or two apart from its modulating one).
TEST(TextRendererTest, TintedGlyphsDrawWhatColourModulationDraws) {
    ASSERT_TRUE(Renderer::InitHeadless(120, 60));
    // Copies the frame into a tightly packed vector, row by row because the pitch may include
    // padding. The copy outlives the surface, so two frames can be compared later.
    auto pixels = [] {
        SDL_Surface* s = Renderer::ReadPixels();
        std::vector<uint32_t> out;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) out.push_back(static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x]);
        SDL_FreeSurface(s);
        return out;
    };
    TextStyle st;
    st.fontSize = 40;
    for (Color c : {Color::Hex(0x4A3222), Color(0.2f, 0.6f, 1.0f, 0.5f)}) {
        st.color = c;
        TextLayout l = TextRenderer::Layout("怪", st, 0, 0, 1.0f);
        ASSERT_EQ(l.glyphs.size(), 1u);
        Renderer::Clear(Color::Hex(0xE0D0C0));
        TextRenderer::Draw(l, 10, 5, 1.0f);
        // The pixels are taken before the second Draw, which would blend the half-transparent
        // colour over itself and darken the glyph.
        const std::vector<uint32_t> tinted = pixels();
        const size_t before = TextRenderer::CachedTintedGlyphs();
        TextRenderer::Draw(l, 10, 5, 1.0f);
        EXPECT_EQ(TextRenderer::CachedTintedGlyphs(), before) << "drawn again from the cache";

        // 0x602A is the code point of 怪. Rendered in white from the font at the layout's pixel
        // size, it takes on the exact colour when modulated.
        SDL_Surface* white = TTF_RenderGlyph32_Blended(TextRenderer::BodyFont(l.pixelSize, false, 0), 0x602A,
                                                       SDL_Color{255, 255, 255, 255});
        ASSERT_NE(white, nullptr);
        SDL_Texture* tex = SDL_CreateTextureFromSurface(Renderer::Sdl(), white);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // Both pictures must start from the same background, or the blended edges would differ.
        Renderer::Clear(Color::Hex(0xE0D0C0));
        Renderer::DrawTexture(tex, 10 + l.glyphs[0].x, 5 + l.glyphs[0].y, static_cast<float>(white->w),
                              static_cast<float>(white->h), c);
        const std::vector<uint32_t> modulated = pixels();
        SDL_DestroyTexture(tex);
        SDL_FreeSurface(white);
        size_t inked = 0;
        for (size_t i = 0; i < tinted.size(); ++i) {
            // Blue, green and red are compared one by one; alpha is left out.
            for (int shift : {0, 8, 16}) {
                const int a = static_cast<int>((tinted[i] >> shift) & 0xFF),
                          b = static_cast<int>((modulated[i] >> shift) & 0xFF);
                ASSERT_LE(std::abs(a - b), 2)
                    << "pixel " << i << std::hex << ": " << tinted[i] << " vs " << modulated[i];
            }
            // Counts the pixels that differ from the background, since two blank frames would also
            // match each other.
            inked += (tinted[i] & 0xFFFFFF) != 0xE0D0C0 ? 1 : 0;
        }
        EXPECT_GT(inked, 100u) << "the glyph was drawn";
    }
    Renderer::Shutdown();
}

// Tags take up no glyph, so indices 0 to 3 are A, B, C and D, and the unknown tag adds three more.
// With richText off, "<b>x</b>" is eight plain glyphs.
TEST(TextRendererTest, RichTextTagsColourAndEmboldenRuns) {
    TextStyle st;
    st.color = Color::Hex(0x4A3222);
    TextLayout l = TextRenderer::Layout("A<color=#FF0000>B<b>C</b></color>D<i>", st, 0, 0, 1.0f);
    ASSERT_EQ(l.glyphs.size(), 7u); // unknown tags stay literal: "<i>"
    EXPECT_EQ(l.glyphs[0].color, st.color);
    EXPECT_EQ(l.glyphs[1].color, Color(1, 0, 0, 1));
    EXPECT_TRUE(l.glyphs[2].bold);
    EXPECT_FALSE(l.glyphs[1].bold);
    EXPECT_EQ(l.glyphs[3].color, st.color);
    EXPECT_EQ(TextRenderer::StripTags("<b>金币</b><color=red>不足</color>"), "金币不足");
    st.richText = false;
    EXPECT_EQ(TextRenderer::Layout("<b>x</b>", st, 0, 0, 1.0f).glyphs.size(), 8u);
}

TEST(TextRendererTest, WrapsChineseAnywhereAndLatinAtSpaces) {
    TextStyle st;
    st.fontSize = 20;
    Vec2 one = TextRenderer::Measure("怪", st);
    // Room for three characters splits eight into 3 + 3 + 2. The extra pixel leaves slack for
    // rounding.
    TextLayout cjk = TextRenderer::Layout("怪物学校怪物学校", st, one.x * 3 + 1, 500, 1.0f);
    EXPECT_EQ(cjk.lines, 3);
    TextLayout latin =
        TextRenderer::Layout("hello brave world", st, TextRenderer::Measure("hello brave", st).x + 1, 500, 1.0f);
    EXPECT_EQ(latin.lines, 2);
    EXPECT_EQ(latin.glyphs.back().codepoint, static_cast<uint32_t>('d'));
    // "hello brave" fills indices 0 to 10. The space at the break leaves no glyph, so the next
    // line starts at 11.
    EXPECT_EQ(latin.glyphs[11].codepoint, static_cast<uint32_t>('w')) << "the space moved to the break";
    st.wrap = false;
    EXPECT_EQ(TextRenderer::Layout("怪物学校怪物学校", st, one.x * 3, 500, 1.0f).lines, 1);
}

TEST(TextRendererTest, AlignmentPlacesTheBlock) {
    TextStyle st;
    st.fontSize = 20;
    st.alignment = TextAnchor::MiddleCenter;
    TextLayout c = TextRenderer::Layout("ab", st, 200, 100, 1.0f);
    // Centring halves the free space on each axis, while LowerRight puts all of it before the
    // text.
    EXPECT_NEAR(c.glyphs[0].x, (200 - c.width) / 2, 1.0f);
    EXPECT_NEAR(c.glyphs[0].y, (100 - c.height) / 2, 1.0f);
    st.alignment = TextAnchor::LowerRight;
    TextLayout r = TextRenderer::Layout("ab", st, 200, 100, 1.0f);
    EXPECT_NEAR(r.glyphs[0].x, 200 - r.width, 1.0f);
    EXPECT_NEAR(r.glyphs[0].y, 100 - r.height, 1.0f);
    // Sizes follow the pixel scale.
    EXPECT_EQ(TextRenderer::Layout("ab", st, 0, 0, 2.0f).pixelSize, 40);
}

// The emoji flag is set for each glyph, so one line can mix fonts: the leading '+' is plain and
// the coin is not.
TEST(TextRendererTest, EmojiInsideTextComeFromTheEmojiFont) {
    TextStyle st;
    TextLayout l = TextRenderer::Layout("+35 🪙", st, 0, 0, 1.0f);
    ASSERT_FALSE(l.glyphs.empty());
    EXPECT_TRUE(l.glyphs.back().emoji);
    EXPECT_FALSE(l.glyphs.front().emoji);
}

} // namespace
