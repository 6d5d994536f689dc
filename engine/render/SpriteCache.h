// Rasterised sprites, one texture per (sprite, drawn pixel size): the software renderer pays
// dearly for scaling, so every sprite is drawn once at the size it is shown and then copied
// unscaled. Entries stay until the cache outgrows its byte budget, then the least recently used
// go. Emoji come from Noto Color Emoji (136 px glyphs, scaled once). Owned by the renderer; main
// thread only.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Sprite.h"

struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class SpriteCache {
public:
    // Texture of the sprite drawn at w x h screen pixels; pxPerRef scales radii and borders.
    // gray: the picture in greys by luminance (cached apart from the coloured one).
    static SDL_Texture* Get(const Sprite& sprite, int w, int h, float pxPerRef, bool gray = false);
    // Draws the sprite at w x h pixels with its top-left at (x, y). Opaque rows (panel and
    // button interiors, backgrounds) are copied without blending, which the software renderer
    // does several times faster. flipX/flipY mirror it inside that box.
    static void Draw(const Sprite& sprite, int w, int h, float pxPerRef, float x, float y, Color tint,
                     bool gray = false, bool flipX = false, bool flipY = false);
    // Replaces every pixel of an ARGB8888 surface by its luminance grey, keeping alpha.
    static void Desaturate(SDL_Surface* surface);
    // The luminance grey of a colour, keeping alpha.
    static Color Gray(Color c);
    // A new surface (caller frees) with the sprite drawn at w x h; null when it cannot be drawn.
    static SDL_Surface* Rasterise(const Sprite& sprite, int w, int h, float pxPerRef);
    // The 136 px colour glyph of an emoji text (owned by the cache), or null.
    static SDL_Surface* EmojiGlyph(const std::string& emoji);
    static void EndFrame();
    static void Clear();
    // Frees the emoji and image pictures (they do not depend on the renderer).
    static void FreeSurfaces();
    static size_t Size() { return s_Entries.size(); }
    static size_t Bytes() { return s_Bytes; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
        int opaqueTop = 0; // rows [opaqueTop, opaqueBottom) are fully opaque
        int opaqueBottom = 0;
        size_t bytes = 0;
    };
    using Key = std::tuple<uint64_t, int, int, int, bool>;
    static Entry* Find(const Sprite& sprite, int w, int h, float pxPerRef, bool gray);
    static inline std::map<Key, Entry> s_Entries;
    static inline size_t s_Bytes = 0;
    static inline std::map<std::string, SDL_Surface*> s_Emoji;
    static inline std::map<std::string, SDL_Surface*> s_Images;
};

} // namespace eng
