/*
 * Turns styled UTF-8 text into positioned glyphs and draws them from cached textures. Layout
 * parses the tags into runs, measures each through Glyph, then breaks and aligns the lines; Draw
 * looks the same glyphs up again by code point, pixel size, weight and outline. Static maps hold
 * the fonts, the white glyphs and the copies tinted to one colour. Layout also works without a
 * renderer: Glyph then records metrics only and makes the picture once a renderer is ready.
 * ClearCache drops the glyphs but leaves the fonts to CloseFonts.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Error.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"

namespace eng {

namespace {

// A colour's red, green and blue bytes as the renderer rounds them.
uint32_t Rgb(Color c) {
    // Clamping keeps a channel from spilling into its neighbour's bits; 0.5 rounds to 128.
    auto b = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

void ReleaseAtExit();

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        return FailSoft(false, "text: SDL_ttf cannot start: {}", TTF_GetError());
    }
    // Registered after the caches' maps exist, so it runs before they are destroyed.
    std::atexit(ReleaseAtExit);
    return true;
}

// Decodes one UTF-8 sequence at s[i], advancing i; bad bytes become U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length: 110 means 2 bytes, 1110 means 3, 11110 means
    // 4. A stray continuation byte, or a sequence cut off by the end of the string, uses up one
    // byte only, so decoding resumes right after it.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

// Inverse of NextCodepoint, needed for the emoji lookup and for StripTags. The range picks the
// shortest form: 0x1F600 becomes F0 9F 98 80.
std::string EncodeUtf8(uint32_t cp) {
    std::string out;
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Marks candidates only; Layout still prefers the body font when it has the glyph.
bool IsEmojiCodepoint(uint32_t cp) {
    return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || cp == 0x2B50 || cp == 0x2B55 ||
           cp == 0x23F0 || cp == 0x231B || cp == 0x25B6;
}

// Variation selectors and the zero-width joiner. Layout skips them, so an emoji joined from
// several code points is laid out as its separate parts.
bool IsInvisible(uint32_t cp) { return cp == 0xFE0F || cp == 0xFE0E || cp == 0x200D; }

// Hex notation is tried first, then an exact, case-sensitive match against the names. A false
// result makes ParseRich keep the tag as literal text.
bool ParseNamedColor(const std::string& v, Color* out) {
    if (ParseHexColor(v, out)) return true;
    static const std::pair<const char*, uint32_t> names[] = {
        {"white", 0xFFFFFF},  {"black", 0x000000}, {"red", 0xD9534F},    {"green", 0x4CAF50},
        {"yellow", 0xF2B705}, {"blue", 0x3D8BD9},  {"orange", 0xE8793A}, {"purple", 0x8E44AD}};
    for (auto& [n, c] : names) {
        if (v == n) {
            *out = Color::Hex(c);
            return true;
        }
    }
    return false;
}

struct Run {
    uint32_t cp;
    Color color;
    bool bold;
};

// Splits text into code points carrying their colour and weight; unknown tags stay literal.
std::vector<Run> ParseRich(const std::string& text, const TextStyle& style) {
    std::vector<Run> out;
    // The style's colour stays at the bottom of this stack, so surplus closing tags cannot empty
    // it and back() stays valid.
    std::vector<Color> colors{style.color};
    int boldDepth = style.bold ? 1 : 0;
    size_t i = 0;
    while (i < text.size()) {
        if (style.richText && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                // Weight is a depth, so nested bold tags need as many closing ones. Closing never
                // goes below the style's own weight: text in a bold style stays bold.
                if (tag == "b")
                    ++boldDepth;
                else if (tag == "/b")
                    boldDepth = std::max(style.bold ? 1 : 0, boldDepth - 1);
                else if (tag.rfind("color=", 0) == 0) {
                    std::string v = tag.substr(6);
                    // A value that opens with a quote loses its first and last characters, so a
                    // quoted "red" is looked up as red.
                    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
                    Color c;
                    if (ParseNamedColor(v, &c)) {
                        // The tag's alpha is multiplied by the style's, so fading the whole text
                        // fades its coloured parts too: 0.5 in both gives 0.25.
                        c.a *= style.color.a;
                        colors.push_back(c);
                    } else
                        handled = false;
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else
                    handled = false;
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached for a tag that was not handled: only its opening bracket is taken here, and
        // the rest follows as ordinary characters.
        uint32_t cp = NextCodepoint(text, i);
        out.push_back({cp, colors.back(), boldDepth > 0});
    }
    return out;
}

// The font and surface maps hold raw pointers, so destroying the maps would free nothing by
// itself.
void ReleaseAtExit() {
    TextRenderer::CloseFonts();
    SpriteCache::FreeSurfaces();
}

} // namespace

void TextRenderer::CloseFonts() {
    for (auto& [k, f] : s_Fonts) {
        // A null entry records a font that failed to open; clearing the map lets BodyFont try it
        // again.
        if (f) TTF_CloseFont(f);
    }
    s_Fonts.clear();
    if (s_Emoji) TTF_CloseFont(s_Emoji);
    s_Emoji = nullptr;
}

TTF_Font* TextRenderer::EmojiFont() {
    if (s_Emoji || !EnsureTtf()) return s_Emoji;
    // Noto Color Emoji is a bitmap font with one strike: size 109 selects its 136 px glyphs.
    s_Emoji = TTF_OpenFont(EMOJI_FONT, 109);
    if (!s_Emoji) ErrorLog("text: cannot open {}: {}", EMOJI_FONT, TTF_GetError());
    return s_Emoji;
}

TTF_Font* TextRenderer::BodyFont(int pixelSize, bool bold, int outlinePx) {
    // Weight and outline are settings of the opened font itself, so each combination gets its own
    // handle rather than changing a shared one.
    auto key = std::make_tuple(pixelSize, bold, outlinePx);
    auto it = s_Fonts.find(key);
    if (it != s_Fonts.end()) return it->second;
    TTF_Font* f = nullptr;
    if (EnsureTtf()) {
        f = TTF_OpenFont(BODY_FONT, std::max(1, pixelSize));
        if (!f) ErrorLog("text: cannot open {}: {}", BODY_FONT, TTF_GetError());
        if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        if (f && outlinePx > 0) TTF_SetFontOutline(f, outlinePx);
    }
    // Failures are stored as null too, so a missing font is logged once per key and not reopened
    // for every glyph.
    s_Fonts[key] = f;
    return f;
}

const TextRenderer::GlyphTex& TextRenderer::Glyph(uint32_t cp, int pixelSize, bool bold, int outlinePx, bool emoji) {
    auto key = std::make_tuple(cp, pixelSize, bold, outlinePx, emoji);
    auto it = s_Glyphs.find(key);
    // An entry made without a renderer has metrics but no picture, so it is rebuilt when a
    // renderer is ready.
    if (it != s_Glyphs.end() && (it->second.rendered || !Renderer::IsReady())) return it->second;
    GlyphTex g;
    // Metrics come from the font without outline, so an outlined glyph advances exactly as its
    // plain one does.
    TTF_Font* font = BodyFont(pixelSize, bold, 0);
    int lineH = font ? TTF_FontHeight(font) : pixelSize;
    if (emoji) {
        g.h = lineH;
        // The cell keeps the 136 to 128 proportion at line height: a height of 32 gives a width
        // and advance of 34.
        g.w = g.advance = static_cast<int>(std::lround(lineH * 136.0f / 128.0f));
        if (outlinePx == 0 && Renderer::IsReady()) {
            // Only the presence of the glyph is tested here; the scaled picture is drawn by
            // Rasterise from a temporary sprite.
            if (SDL_Surface* src = SpriteCache::EmojiGlyph(EncodeUtf8(cp))) {
                Sprite s;
                s.source = SpriteSource::Emoji;
                s.emoji = EncodeUtf8(cp);
                if (SDL_Surface* scaled = SpriteCache::Rasterise(s, g.w, g.h, 1.0f)) {
                    g.texture = SDL_CreateTextureFromSurface(Renderer::Sdl(), scaled);
                    SDL_FreeSurface(scaled);
                }
                (void)src;
            }
        }
    } else if (font) {
        int minx, maxx, miny, maxy, adv = 0;
        // If the metrics call fails the advance stays 0 and the glyph takes up no room.
        if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
        if (Renderer::IsReady() && cp != ' ') {
            TTF_Font* drawFont = outlinePx > 0 ? BodyFont(pixelSize, bold, outlinePx) : BodyFont(pixelSize, bold, 0);
            if (SDL_Surface* s = TTF_RenderGlyph32_Blended(drawFont, cp, SDL_Color{255, 255, 255, 255})) {
                g.w = s->w;
                g.h = s->h;
                // Most text is coloured and drawn from tinted pictures: the white texture is made
                // when something draws it (WhiteTexture).
                if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0))
                    g.pixels.reset(argb, SDL_FreeSurface);
                SDL_FreeSurface(s);
            }
        }
    }
    if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    g.rendered = Renderer::IsReady();
    // Inserting into a std::map leaves references to other elements valid, so Draw can hold this
    // one while TintedGlyph calls Glyph. ClearCache ends its life.
    return s_Glyphs[key] = g;
}

TextLayout TextRenderer::Layout(const std::string& text, const TextStyle& style, float rectW, float rectH,
                                float pxPerUnit) {
    TextLayout out;
    // Sizes become whole pixels of at least 1: a font size of 26 at 1.5 pixels per unit gives 39.
    // A positive outline also never vanishes: a width of 2 at 0.2 rounds to 0 and is raised to 1.
    out.pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * pxPerUnit)));
    out.outlinePx =
        style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * pxPerUnit))) : 0;
    out.outlineColor = style.outlineColor;
    TTF_Font* font = BodyFont(out.pixelSize, false, 0);
    // Without a font the layout has no glyphs and zero size, so Draw finds nothing to loop over.
    if (!font) return out;
    float lineH = static_cast<float>(TTF_FontHeight(font)) * style.lineSpacing;
    std::vector<Run> runs = ParseRich(text, style);

    // Break into lines of glyph indices, wrapping at the last space or, for CJK, anywhere.
    struct Item {
        Run run;
        bool emoji;
        float advance;
    };
    // Both vectors grow together, widths holding the sum of the advances in the line of the same
    // index. Starting with one line gives empty text the height of a line.
    std::vector<std::vector<Item>> lines(1);
    std::vector<float> widths(1, 0.0f);
    for (const Run& r : runs) {
        if (r.cp == '\n') {
            lines.emplace_back();
            widths.push_back(0.0f);
            continue;
        }
        if (IsInvisible(r.cp)) continue;
        // A symbol found in the body font is treated as a letter and takes the text's colour and
        // outline; others become colour pictures.
        bool emoji = IsEmojiCodepoint(r.cp) && !TTF_GlyphIsProvided32(font, r.cp);
        float adv = static_cast<float>(Glyph(r.cp, out.pixelSize, r.bold, 0, emoji).advance);
        // Half a pixel of slack keeps text that just fits from wrapping. The line must already
        // hold something, so a glyph wider than the box is placed there instead of leaving an
        // empty line behind.
        if (style.wrap && rectW > 0 && widths.back() + adv > rectW + 0.5f && !lines.back().empty()) {
            auto& cur = lines.back();
            std::vector<Item> carry;
            if (r.cp != ' ') {
                auto space = std::find_if(cur.rbegin(), cur.rend(), [](const Item& it) { return it.run.cp == ' '; });
                bool latin = r.cp < 0x2E80;
                // Without a space, or with one as the last item, nothing needs carrying and the
                // line breaks right before this glyph. Code points from 0x2E80 up do the same, as
                // CJK text may break between characters.
                if (latin && space != cur.rend() && space != cur.rbegin()) {
                    // When "e" overflows after "ab cd", the space has index 2 and this gives 3:
                    // "cd" is carried to the new line, the space is erased and "ab" stays.
                    size_t at = static_cast<size_t>(cur.rend() - space); // index after the space
                    carry.assign(cur.begin() + static_cast<long>(at), cur.end());
                    cur.erase(cur.begin() + static_cast<long>(at) - 1, cur.end());
                }
            }
            float w = 0;
            for (auto& it : cur) w += it.advance;
            // Summed afresh, because the carried glyphs and the erased space no longer belong to
            // this line.
            widths.back() = w;
            lines.push_back(std::move(carry));
            float cw = 0;
            for (auto& it : lines.back()) cw += it.advance;
            widths.push_back(cw);
            // The space that caused the break is dropped, so the next line does not start
            // indented.
            if (r.cp == ' ') continue;
        }
        lines.back().push_back({r, emoji, adv});
        widths.back() += adv;
    }

    out.lines = static_cast<int>(lines.size());
    out.height = lineH * static_cast<float>(lines.size());
    int a = static_cast<int>(style.alignment);
    // TextAnchor lists three columns per row, so its order matters here: MiddleRight is 5, giving
    // column 2 (right) and row 1 (middle).
    int col = a % 3, row = a / 3;
    // The offset goes negative when centred or bottom-aligned text is taller than the box; centred
    // text then sticks out equally at both ends.
    float top = row == 0 ? 0.0f : row == 1 ? (rectH - out.height) * 0.5f : rectH - out.height;
    for (size_t li = 0; li < lines.size(); ++li) {
        float w = widths[li];
        out.width = std::max(out.width, w);
        float x = col == 0 ? 0.0f : col == 1 ? (rectW - w) * 0.5f : rectW - w;
        float y = top + lineH * static_cast<float>(li);
        for (const Item& it : lines[li]) {
            // Only the stored position is rounded; x keeps its fraction, so rounding does not add
            // up along the line.
            out.glyphs.push_back({it.run.cp, std::round(x), std::round(y), it.run.color, it.run.bold, it.emoji});
            x += it.advance;
        }
    }
    return out;
}

// Uploads the kept pixels on first need and stores the texture in the cache entry, which is why
// that field is mutable. Emoji already carry their texture from Glyph.
SDL_Texture* TextRenderer::WhiteTexture(const GlyphTex& g) {
    if (!g.texture && g.pixels && Renderer::IsReady()) {
        g.texture = SDL_CreateTextureFromSurface(Renderer::Sdl(), g.pixels.get());
        if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    }
    return g.texture;
}

SDL_Texture* TextRenderer::TintedGlyph(uint32_t cp, int pixelSize, bool bold, int outlinePx, uint32_t rgb) {
    auto key = std::make_tuple(cp, pixelSize, bold, outlinePx, rgb);
    auto it = s_Tinted.find(key);
    if (it != s_Tinted.end()) return it->second;
    SDL_Texture* out = nullptr;
    // Glyphs are white with coverage in alpha: the tinted picture is the colour with that alpha,
    // the very values SDL's modulation ((255 * c) / 255) gives.
    const GlyphTex& g = Glyph(cp, pixelSize, bold, outlinePx, false);
    if (g.pixels && Renderer::IsReady()) {
        if (SDL_Surface* s = SDL_DuplicateSurface(g.pixels.get())) {
            const uint32_t colour = rgb & 0x00FFFFFFu;
            for (int y = 0; y < s->h; ++y) {
                // Rows are stepped by pitch, which may be larger than the width times four bytes.
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
                // The top byte is the coverage and stays: 0x80FFFFFF tinted with 0xD9534F becomes
                // 0x80D9534F.
                for (int x = 0; x < s->w; ++x) row[x] = (row[x] & 0xFF000000u) | colour;
            }
            out = SDL_CreateTextureFromSurface(Renderer::Sdl(), s);
            if (out) SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
    }
    // Only pictures made while a renderer exists are kept (a later one makes them again).
    if (Renderer::IsReady()) s_Tinted[key] = out;
    return out;
}

void TextRenderer::Draw(const TextLayout& layout, float x, float y, float alpha, bool flipX, bool flipY, float boxW,
                        float boxH, Vec2 scale) {
    if (!Renderer::IsReady() || alpha <= 0.0f) return;
    // A glyph picture at (gx, gy) of size (w, h) inside the box, mirrored when asked.
    auto put = [&](SDL_Texture* tex, float gx, float gy, int w, int h, Color c) {
        float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // Moves the glyph's cell while DrawTexture mirrors the picture itself: in a box 100 wide,
        // a glyph 20 wide at 10 goes to 70. The layout's box size must therefore be passed when
        // flipping.
        if (flipX) gx = boxW - gx - fw;
        if (flipY) gy = boxH - gy - fh;
        Renderer::DrawTexture(tex, x + gx * scale.x, y + gy * scale.y, fw * scale.x, fh * scale.y, c, 0.0f, flipX,
                              flipY);
    };
    // Outlines are all drawn before the letters, so the outline of one glyph cannot cover its
    // neighbour.
    if (layout.outlinePx > 0) {
        Color oc = layout.outlineColor;
        for (const auto& g : layout.glyphs) {
            if (g.emoji || g.codepoint == ' ') continue;
            const GlyphTex& t = Glyph(g.codepoint, layout.pixelSize, g.bold, layout.outlinePx, false);
            SDL_Texture* tinted = TintedGlyph(g.codepoint, layout.pixelSize, g.bold, layout.outlinePx, Rgb(oc));
            // The outlined picture has a border of outlinePx on each side, so it starts that much
            // further left and up to sit around the letter.
            put(tinted ? tinted : WhiteTexture(t), g.x - layout.outlinePx, g.y - layout.outlinePx, t.w, t.h,
                tinted ? Color(1, 1, 1, oc.a * alpha * g.color.a) : Color(oc.r, oc.g, oc.b, oc.a * alpha * g.color.a));
        }
    }
    for (const auto& g : layout.glyphs) {
        if (g.codepoint == ' ') continue;
        const GlyphTex& t = Glyph(g.codepoint, layout.pixelSize, g.bold, 0, g.emoji);
        // Emoji keep their own colours and take only the alpha of the text colour.
        Color c = g.emoji ? Color(1, 1, 1, g.color.a) : g.color;
        c.a *= alpha;
        SDL_Texture* tex = nullptr;
        // Pure white text needs no tinted copy. When a copy is used the colour is already in its
        // pixels, so c turns white to avoid multiplying it in twice, and only the alpha is still
        // applied.
        if (!g.emoji && Rgb(c) != 0xFFFFFFu) {
            if (SDL_Texture* tinted = TintedGlyph(g.codepoint, layout.pixelSize, g.bold, 0, Rgb(c))) {
                tex = tinted;
                c = Color(1, 1, 1, c.a);
            }
        }
        if (!tex) tex = WhiteTexture(t);
        put(tex, g.x, g.y, t.w, t.h, c);
    }
}

// One pixel per unit makes the layout's pixels equal to the style's units. With wrapping off, only
// newlines start new lines.
Vec2 TextRenderer::Measure(const std::string& text, const TextStyle& style) {
    TextStyle s = style;
    s.wrap = false;
    TextLayout l = Layout(text, s, 0, 0, 1.0f);
    return {l.width, l.height};
}

// The textures are raw pointers and must be destroyed before the maps are cleared; the kept white
// pixels are released by their shared_ptr.
void TextRenderer::ClearCache() {
    Renderer::InvalidateAll();
    for (auto& [k, t] : s_Tinted) {
        if (t) SDL_DestroyTexture(t);
    }
    s_Tinted.clear();
    for (auto& [k, g] : s_Glyphs) {
        if (g.texture) SDL_DestroyTexture(g.texture);
    }
    s_Glyphs.clear();
}

// Uses Layout's own parser, so both agree on what counts as a tag: unknown tags remain in the
// result, and bad bytes come back as an encoded U+FFFD.
std::string TextRenderer::StripTags(const std::string& text) {
    TextStyle s;
    std::string out;
    for (const Run& r : ParseRich(text, s)) out += EncodeUtf8(r.cp);
    return out;
}

} // namespace eng
