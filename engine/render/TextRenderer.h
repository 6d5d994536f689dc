// Text through SDL2_ttf: the body font (WenQuanYi Micro Hei, with CJK) and the emoji font, one
// texture per glyph per pixel size, style and outline. Lays out text with alignment, wrapping,
// colour, bold, outline and the rich-text tags <color=#RRGGBB[AA]> and <b>. Emoji inside text
// come from the emoji font. Owned by the renderer; main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Math.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    float fontSize = 26.0f; // in the caller's units (reference pixels for UI)
    Color color = Color::Hex(0x4A3222);
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float outlineWidth = 0.0f; // in the same units as fontSize
    Color outlineColor = Color::Black();
    float lineSpacing = 1.0f;
};

struct TextLayout {
    struct Glyph {
        uint32_t codepoint = 0;
        float x = 0, y = 0; // top-left of the line cell, pixels from the rectangle's top-left
        Color color;
        bool bold = false;
        bool emoji = false;
    };
    std::vector<Glyph> glyphs;
    int pixelSize = 0;
    int outlinePx = 0;
    Color outlineColor;
    float width = 0, height = 0; // pixels used
    int lines = 0;
};

class TextRenderer {
public:
    static constexpr const char* BODY_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr const char* EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    // Lays text out in a box of rectW x rectH pixels; pxPerUnit converts the style's sizes.
    static TextLayout Layout(const std::string& text, const TextStyle& style, float rectW, float rectH,
                             float pxPerUnit);
    // Draws a layout with its box's top-left at (x, y) screen pixels. flipX/flipY mirror the
    // text about the centre of its boxW x boxH box. scale stretches the laid-out text about the
    // box's top-left (a passing animation; the box is given unscaled).
    static void Draw(const TextLayout& layout, float x, float y, float alpha, bool flipX = false, bool flipY = false,
                     float boxW = 0.0f, float boxH = 0.0f, Vec2 scale = {1.0f, 1.0f});
    // Size the text needs without wrapping, in the style's units.
    static Vec2 Measure(const std::string& text, const TextStyle& style);

    static TTF_Font* EmojiFont();
    static TTF_Font* BodyFont(int pixelSize, bool bold, int outlinePx);
    static size_t CachedGlyphs() { return s_Glyphs.size(); }
    static size_t CachedTintedGlyphs() { return s_Tinted.size(); }
    static void ClearCache();
    // Closes every font (at exit; later calls reopen them).
    static void CloseFonts();

    // Strips the rich-text tags (tests and measuring read the plain text).
    static std::string StripTags(const std::string& text);

private:
    struct GlyphTex {
        mutable SDL_Texture* texture = nullptr; // made on first use for body glyphs
        int w = 0, h = 0;
        int advance = 0;
        bool rendered = false; // made while a renderer existed (spaces have no texture)
        // The white glyph (body font), kept for tinting; freed with its entry, at exit too.
        std::shared_ptr<SDL_Surface> pixels;
    };
    static const GlyphTex& Glyph(uint32_t cp, int pixelSize, bool bold, int outlinePx, bool emoji);
    // The glyph's picture in one colour: drawn as it is, without SDL's colour-modulating blitter
    // (several times slower) on every frame. Null for glyphs without a picture.
    static SDL_Texture* WhiteTexture(const GlyphTex& g);
    static SDL_Texture* TintedGlyph(uint32_t cp, int pixelSize, bool bold, int outlinePx, uint32_t rgb);
    static inline std::map<std::tuple<int, bool, int>, TTF_Font*> s_Fonts;
    static inline TTF_Font* s_Emoji = nullptr;
    static inline std::map<std::tuple<uint32_t, int, bool, int, bool>, GlyphTex> s_Glyphs;
    static inline std::map<std::tuple<uint32_t, int, bool, int, uint32_t>, SDL_Texture*> s_Tinted;
};

} // namespace eng
