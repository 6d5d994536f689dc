#include <gtest/gtest.h>

#include "engine/render/TextRenderer.h"

using namespace eng;

namespace {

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
    TextLayout cjk = TextRenderer::Layout("怪物学校怪物学校", st, one.x * 3 + 1, 500, 1.0f);
    EXPECT_EQ(cjk.lines, 3);
    TextLayout latin =
        TextRenderer::Layout("hello brave world", st, TextRenderer::Measure("hello brave", st).x + 1, 500, 1.0f);
    EXPECT_EQ(latin.lines, 2);
    EXPECT_EQ(latin.glyphs.back().codepoint, static_cast<uint32_t>('d'));
    EXPECT_EQ(latin.glyphs[11].codepoint, static_cast<uint32_t>('w')) << "the space moved to the break";
    st.wrap = false;
    EXPECT_EQ(TextRenderer::Layout("怪物学校怪物学校", st, one.x * 3, 500, 1.0f).lines, 1);
}

TEST(TextRendererTest, AlignmentPlacesTheBlock) {
    TextStyle st;
    st.fontSize = 20;
    st.alignment = TextAnchor::MiddleCenter;
    TextLayout c = TextRenderer::Layout("ab", st, 200, 100, 1.0f);
    EXPECT_NEAR(c.glyphs[0].x, (200 - c.width) / 2, 1.0f);
    EXPECT_NEAR(c.glyphs[0].y, (100 - c.height) / 2, 1.0f);
    st.alignment = TextAnchor::LowerRight;
    TextLayout r = TextRenderer::Layout("ab", st, 200, 100, 1.0f);
    EXPECT_NEAR(r.glyphs[0].x, 200 - r.width, 1.0f);
    EXPECT_NEAR(r.glyphs[0].y, 100 - r.height, 1.0f);
    // Sizes follow the pixel scale.
    EXPECT_EQ(TextRenderer::Layout("ab", st, 0, 0, 2.0f).pixelSize, 40);
}

TEST(TextRendererTest, EmojiInsideTextComeFromTheEmojiFont) {
    TextStyle st;
    TextLayout l = TextRenderer::Layout("+35 🪙", st, 0, 0, 1.0f);
    ASSERT_FALSE(l.glyphs.empty());
    EXPECT_TRUE(l.glyphs.back().emoji);
    EXPECT_FALSE(l.glyphs.front().emoji);
}

} // namespace
