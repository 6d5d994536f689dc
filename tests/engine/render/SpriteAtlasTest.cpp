/*
 * Sprite descriptions are parsed from JSON into atlases, and sprites are turned into pixels and
 * cached textures. The atlas tests cover defaults, rejected entries and loading by name. The
 * rasteriser tests read ARGB surfaces directly and need no renderer, while the cache test starts a
 * headless one because it asks for textures. The last test recomputes shapes with a plain
 * per-pixel formula and demands exact equality.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteCache.h"

using namespace eng;

namespace {

TEST(SpriteAtlasTest, ParsesEverySourceKindWithDefaults) {
    auto atlas = SpriteAtlas::Parse(R"({"sprites": {
        "Coin":  {"emoji": "🪙"},
        "Panel": {"shape": "roundrect", "size": [96, 96], "radius": 16, "fill": "#FFF8E7", "border": "#7A4E2D",
                  "borderWidth": 4, "slice": [24, 24, 24, 24]},
        "Sky":   {"shape": "gradient", "size": [64, 256], "fill": "#8FD3FF", "fill2": "#FFFFFF80", "vertical": false},
        "Floor": {"image": "images/floor.png", "pivot": [0.5, 0.0]}}})",
                                    "test");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Count(), 4u);
    // Coin gives nothing but its emoji, so its size and pivot must come from the defaults: 100 by
    // 100 and the centre.
    auto coin = atlas->Find("Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->source, SpriteSource::Emoji);
    EXPECT_EQ(coin->size, Vec2(100, 100));
    EXPECT_EQ(coin->pivot, Vec2(0.5f, 0.5f));
    auto panel = atlas->Find("Panel");
    EXPECT_EQ(panel->shape, SpriteShape::RoundRect);
    EXPECT_TRUE(panel->HasSlice());
    EXPECT_FLOAT_EQ(panel->borderWidth, 4);
    // Hex pairs become fractions of 255: 7A is 122, so red is about 0.478. In an eight-digit
    // colour the last pair is alpha, so 80 gives 128 / 255, about 0.502.
    EXPECT_NEAR(panel->border.r, 0x7A / 255.0f, 1e-6);
    auto sky = atlas->Find("Sky");
    EXPECT_FALSE(sky->vertical);
    EXPECT_NEAR(sky->fill2.a, 0x80 / 255.0f, 1e-6);
    EXPECT_EQ(atlas->Find("Floor")->pivot, Vec2(0.5f, 0.0f));
    EXPECT_EQ(atlas->Find("Missing"), nullptr);
}

// One bad entry costs only itself: the six after Good each log one error and are left out. In
// order they have two sources, no source, a five-digit colour, an unknown shape, a path that
// climbs with "..", and a zero width.
TEST(SpriteAtlasTest, BadEntriesAreLoggedAndSkipped) {
    std::vector<std::string> errors;
    int id = Log::AddListener([&](Log::Level level, const std::string& text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    auto atlas = SpriteAtlas::Parse(R"({"sprites": {
        "Good": {"shape": "circle"},
        "Two":  {"emoji": "👾", "shape": "rect"},
        "None": {"size": [10, 10]},
        "Hue":  {"shape": "rect", "fill": "#12345"},
        "Kind": {"shape": "star"},
        "Up":   {"image": "../secret.png"},
        "Size": {"shape": "rect", "size": [0, 5]}}})",
                                    "atlas/bad");
    // The listener captures the local errors vector by reference, so it is removed before any
    // assertion can return early and leave it dangling.
    Log::RemoveListener(id);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Names(), std::vector<std::string>{"Good"});
    ASSERT_EQ(errors.size(), 6u);
    for (const auto& e : errors) EXPECT_NE(e.find("atlas/bad"), std::string::npos) << e;
    // Text that is not JSON, or that lacks the "sprites" key, fails as a whole and gives null
    // rather than an empty atlas.
    EXPECT_EQ(SpriteAtlas::Parse("not json", "x"), nullptr);
    EXPECT_EQ(SpriteAtlas::Parse(R"({"sprite": {}})", "x"), nullptr);
}

TEST(SpriteAtlasTest, GalleryAtlasLoadsFromAssets) {
    // The root is process-wide and stays set after this test. Atlas names are relative to it and
    // carry no extension.
    Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
    auto atlas = SpriteAtlas::Load("atlas/ui_gallery");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->Find("PanelBg"));
    EXPECT_TRUE(atlas->Find("Teacher2"));
    EXPECT_EQ(SpriteAtlas::Load("atlas/does_not_exist"), nullptr);
}

// Reads one pixel as ARGB with alpha in the top byte. Nothing checks the bounds, so x and y must
// lie inside the surface, which stays with the caller.
uint32_t PixelAt(SDL_Surface* s, int x, int y) { return static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x]; }

TEST(SpriteCacheTest, ShapesHaveRoundCornersBordersAndFill) {
    auto s =
        Sprite::MakeShape("p", SpriteShape::RoundRect, {96, 96}, Color::Hex(0xFFF8E7), 16, Color::Hex(0x7A4E2D), 4);
    // The output size comes from the arguments, not from the sprite's own 96 by 96. At scale 1 the
    // radius stays 16 px and the border 4 px, so row 1 lies within the border and row 50 well
    // inside the fill.
    SDL_Surface* px = SpriteCache::Rasterise(*s, 200, 100, 1.0f);
    ASSERT_TRUE(px);
    EXPECT_EQ(PixelAt(px, 0, 0) >> 24, 0u) << "corner is cut away";
    EXPECT_EQ(PixelAt(px, 100, 1), 0xFF7A4E2Du) << "border along the top edge";
    EXPECT_EQ(PixelAt(px, 100, 50), 0xFFFFF8E7u) << "fill inside";
    SDL_FreeSurface(px);
    auto g = Sprite::MakeShape("g", SpriteShape::Gradient, {10, 10}, Color::Black());
    g->fill2 = Color::White();
    SDL_Surface* gp = SpriteCache::Rasterise(*g, 10, 50, 1.0f);
    // The blend runs down the rows: row 0 is all fill (black) and row 49 all fill2 (white). Only
    // the blue byte is compared, with a little slack.
    EXPECT_LT(PixelAt(gp, 5, 0) & 0xFF, 10u);
    EXPECT_GT(PixelAt(gp, 5, 49) & 0xFF, 245u);
    SDL_FreeSurface(gp);
}

// Emoji pictures depend on the font, so pixels are counted instead of compared. A pixel counts as
// coloured when its strongest and weakest channels differ by more than 60; a glyph drawn in plain
// white or grey would score none and fail.
TEST(SpriteCacheTest, EmojiIncludingZwjSequencesRasteriseInColour) {
    for (const char* emoji : {"👾", "🧑‍🏫", "🕰️"}) {
        auto s = Sprite::MakeEmoji("e", emoji);
        SDL_Surface* px = SpriteCache::Rasterise(*s, 64, 64, 1.0f);
        ASSERT_TRUE(px) << emoji;
        int opaque = 0, coloured = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                uint32_t p = PixelAt(px, x, y);
                if ((p >> 24) > 200) {
                    ++opaque;
                    int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                    if (std::max({r, g, b}) - std::min({r, g, b}) > 60) ++coloured;
                }
            }
        }
        EXPECT_GT(opaque, 800) << emoji;
        EXPECT_GT(coloured, 200) << emoji;
        SDL_FreeSurface(px);
    }
}

} // namespace

TEST(SpriteCacheTest, PicturesOutliveIdleFramesAndTheLeastRecentGoPastTheBudget) {
    ASSERT_TRUE(Renderer::InitHeadless(64, 64));
    auto room = Sprite::MakeShape("room", SpriteShape::RoundRect, {96, 96}, Color::Hex(0xFFF8E7), 8);
    SDL_Texture* first = SpriteCache::Get(*room, 300, 200, 1.0f);
    ASSERT_TRUE(first);
    const size_t entries = SpriteCache::Size();
    // A long stay in the other room: coming back must not rasterise again.
    for (int i = 0; i < 2000; ++i) Renderer::Present();
    EXPECT_EQ(SpriteCache::Size(), entries);
    EXPECT_EQ(SpriteCache::Get(*room, 300, 200, 1.0f), first);

    // 16 MiB pictures, one per frame: the cache stays within its budget by dropping the oldest.
    std::vector<std::shared_ptr<Sprite>> big;
    // 2048 * 2048 * 4 bytes is 16 MiB, so ten pictures ask for 160 MiB against a limit of 96.
    // Presenting after each one gives them different last-use frames, and so a clear order of age.
    for (int i = 0; i < 10; ++i) {
        big.push_back(Sprite::MakeShape("big" + std::to_string(i), SpriteShape::RoundRect, {96, 96}, Color::White()));
        ASSERT_TRUE(SpriteCache::Get(*big.back(), 2048, 2048, 1.0f));
        Renderer::Present();
    }
    EXPECT_LE(SpriteCache::Bytes(), size_t{96} << 20);
    EXPECT_GE(SpriteCache::Bytes(), size_t{64} << 20) << "only what was needed was dropped";
    const size_t kept = SpriteCache::Size();
    // The size tells a hit from a miss. The newest picture is still cached, so the count stays;
    // room was last used before the loop and has been dropped, so asking for it adds one entry.
    SpriteCache::Get(*big.back(), 2048, 2048, 1.0f);
    EXPECT_EQ(SpriteCache::Size(), kept) << "the newest is kept";
    SpriteCache::Get(*room, 300, 200, 1.0f);
    EXPECT_EQ(SpriteCache::Size(), kept + 1) << "the least recently used went first";
    Renderer::Shutdown();
}

namespace {

// The rounded-box formula pixel by pixel, the way shapes were drawn before the rasteriser took
// its short cuts: the cached pictures must not change by a single bit.
uint32_t ReferencePixel(const Sprite& s, int w, int h, float pxPerRef, int x, int y) {
    float hx = w * 0.5f, hy = h * 0.5f, r = 0.0f;
    // A plain Rect keeps radius 0 and a Circle takes half its shorter side. The clamp then limits
    // large radii: 60 in a 9 by 7 box becomes 3.5.
    if (s.shape == SpriteShape::RoundRect || s.shape == SpriteShape::Gradient) r = s.radius * pxPerRef;
    if (s.shape == SpriteShape::Circle) r = std::min(hx, hy);
    r = std::min(r, std::min(hx, hy));
    float bw = s.border.a > 0.0f ? s.borderWidth * pxPerRef : 0.0f;
    // The gradient position runs from 0 on the first row or column to 1 on the last. A picture one
    // pixel long would divide 0 by 0, so it gets 0.
    float t = s.vertical ? (h > 1 ? static_cast<float>(y) / (h - 1) : 0.0f)
                         : (w > 1 ? static_cast<float>(x) / (w - 1) : 0.0f);
    // Signed distance from the pixel's centre to the rounded outline, negative inside. For the
    // corner pixel of a 200 by 100 box with radius 16, qx and qy are both 15.5, so d is about 21.9
    // - 16 = 5.9, well outside.
    float qx = std::fabs(x + 0.5f - hx) - (hx - r), qy = std::fabs(y + 0.5f - hy) - (hy - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    // The edge fades over one pixel: d = -0.5 is fully covered, 0 is half covered and 0.5 is
    // empty.
    float cover = Clamp01(0.5f - d);
    if (cover <= 0.0f) return 0;
    Color fill = s.shape == SpriteShape::Gradient ? Color::Lerp(s.fill, s.fill2, t) : s.fill;
    // Shifting the distance by the border width gives the inner edge the same soft step. With d =
    // -1.5 and a width of 4 the weight clamps to 0, which is pure border; at d = -10 it is 1, pure
    // fill.
    Color c = bw > 0.0f ? Color::Lerp(s.border, fill, Clamp01(0.5f - (d + bw))) : fill;
    auto ch = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    // Coverage scales alpha only; the colour channels are not premultiplied.
    return (ch(c.a * cover) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

} // namespace

TEST(SpriteCacheTest, ShapesMatchTheFormulaPixelForPixel) {
    struct Case {
        SpriteShape shape;
        float radius, borderWidth;
        int w, h;
        float pxPerRef;
        bool vertical;
    };
    // The cases include fractional scales (24 * 0.77 = 18.48 px radius), a circle in an oblong
    // box, a radius larger than the box, a border that leaves about 4 px of fill, and a single
    // pixel.
    const Case cases[] = {
        {SpriteShape::RoundRect, 16, 4, 200, 100, 1.0f, true}, {SpriteShape::RoundRect, 24, 3, 333, 181, 0.77f, true},
        {SpriteShape::RoundRect, 0, 0, 57, 91, 1.3f, true},    {SpriteShape::Rect, 0, 2, 120, 40, 1.0f, true},
        {SpriteShape::Circle, 0, 5, 97, 97, 1.0f, true},       {SpriteShape::Circle, 0, 0, 140, 61, 0.5f, true},
        {SpriteShape::Gradient, 12, 2, 150, 70, 1.0f, false},  {SpriteShape::RoundRect, 60, 0, 9, 7, 1.0f, true},
        {SpriteShape::RoundRect, 8, 30, 64, 64, 1.0f, true},   {SpriteShape::RoundRect, 10, 1, 1, 1, 1.0f, true},
    };
    for (const Case& c : cases) {
        // The fill is partly transparent and the border opaque, so alpha has to be blended across
        // the border as well as scaled by coverage.
        auto s = Sprite::MakeShape("s", c.shape, {96, 96}, Color{0.93f, 0.41f, 0.27f, 0.8f}, c.radius,
                                   Color{0.2f, 0.6f, 0.33f, 1.0f}, c.borderWidth);
        s->fill2 = Color{0.1f, 0.2f, 0.9f, 1.0f};
        s->vertical = c.vertical;
        SDL_Surface* px = SpriteCache::Rasterise(*s, c.w, c.h, c.pxPerRef);
        ASSERT_TRUE(px);
        // Mismatches are counted so that a broken shape gives one failure, not one for each pixel.
        int wrong = 0;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) wrong += PixelAt(px, x, y) != ReferencePixel(*s, c.w, c.h, c.pxPerRef, x, y);
        }
        EXPECT_EQ(wrong, 0) << "shape " << static_cast<int>(c.shape) << " " << c.w << "x" << c.h;
        SDL_FreeSurface(px);
    }
}
