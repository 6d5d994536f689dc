#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

namespace eng {

namespace {

// Pictures stay while they fit: dropping the ones unused for a few seconds re-rasterised a whole
// room at every pan back to it. Past this many bytes the least recently used ones go first.
constexpr size_t MAX_BYTES = size_t{96} << 20;

// Same as lround for the non-negative values it gets, without a libm call per channel (the
// rasteriser runs it for every pixel of every panel it draws).
uint32_t RoundChannel(float v) {
    auto i = static_cast<uint32_t>(v);
    return v - static_cast<float>(i) >= 0.5f ? i + 1 : i;
}

uint32_t Pack(float r, float g, float b, float a) {
    auto c = [](float v) { return RoundChannel(Clamp01(v) * 255.0f); };
    return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

// Signed distance from p to a rounded box centred at the origin with half extents (hx, hy).
float RoundBoxDistance(float px, float py, float hx, float hy, float r) {
    float qx = std::fabs(px) - (hx - r);
    float qy = std::fabs(py) - (hy - r);
    float inside = std::min(std::max(qx, qy), 0.0f);
    if (qx <= 0.0f && qy <= 0.0f) return inside - r; // away from the corners: no square root
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + inside - r;
}

void DrawShape(const Sprite& s, SDL_Surface* out, float pxPerRef) {
    int w = out->w, h = out->h;
    float hx = w * 0.5f, hy = h * 0.5f;
    float r = 0.0f;
    if (s.shape == SpriteShape::RoundRect || s.shape == SpriteShape::Gradient) r = s.radius * pxPerRef;
    if (s.shape == SpriteShape::Circle) r = std::min(hx, hy);
    r = std::min(r, std::min(hx, hy));
    float bw = s.border.a > 0.0f ? s.borderWidth * pxPerRef : 0.0f;
    auto* px = static_cast<uint32_t*>(out->pixels);
    int stride = out->pitch / 4;
    // Deep inside a plain fill every pixel is the same: packed once, with the very arithmetic
    // the edge pixels use so the picture stays identical.
    const bool plain = s.shape != SpriteShape::Gradient;
    const Color deep = bw > 0.0f ? Color::Lerp(s.border, s.fill, 1.0f) : s.fill;
    const uint32_t interior = Pack(deep.r, deep.g, deep.b, deep.a);
    // One pixel, drawn; true when it is deep inside a plain fill.
    auto pixel = [&](int x, int y, float t) {
        float d = RoundBoxDistance(x + 0.5f - hx, y + 0.5f - hy, hx, hy, r);
        uint32_t& out = px[y * stride + x];
        if (plain && 0.5f - (d + bw) >= 1.0f && 0.5f - d >= 1.0f) {
            out = interior;
            return true;
        }
        float cover = Clamp01(0.5f - d);
        if (cover <= 0.0f) {
            out = 0;
            return false;
        }
        Color fill = s.shape == SpriteShape::Gradient ? Color::Lerp(s.fill, s.fill2, t) : s.fill;
        Color c = fill;
        if (bw > 0.0f) {
            float inner = Clamp01(0.5f - (d + bw)); // 1 inside the border line, 0 on it
            c = Color::Lerp(s.border, fill, inner);
        }
        out = Pack(c.r, c.g, c.b, c.a * cover);
        return false;
    };
    for (int y = 0; y < h; ++y) {
        float t = s.vertical ? (h > 1 ? static_cast<float>(y) / (h - 1) : 0.0f) : 0.0f;
        if (!plain) {
            for (int x = 0; x < w; ++x) pixel(x, y, s.vertical ? t : (w > 1 ? static_cast<float>(x) / (w - 1) : 0.0f));
            continue;
        }
        // The distance only grows away from the middle of the row (every step of it rounds
        // monotonically), so the deep pixels of a row are one run: only its two edges are
        // worked out pixel by pixel.
        int left = 0;
        while (left < w && !pixel(left, y, t)) ++left;
        if (left == w) continue;
        int right = w - 1;
        while (right > left && !pixel(right, y, t)) --right;
        std::fill(px + y * stride + left, px + y * stride + right + 1, interior);
    }
}

// Halves a surface with a 2x2 box filter weighted by alpha (transparent pixels carry no colour).
SDL_Surface* Halve(SDL_Surface* src) {
    int w = std::max(1, (src->w + 1) / 2), h = std::max(1, (src->h + 1) / 2);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const auto* in = static_cast<const uint32_t*>(src->pixels);
    auto* px = static_cast<uint32_t*>(out->pixels);
    int is = src->pitch / 4, os = out->pitch / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t a = 0, r = 0, g = 0, b = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    int sx = std::min(src->w - 1, 2 * x + dx), sy = std::min(src->h - 1, 2 * y + dy);
                    uint32_t p = in[sy * is + sx];
                    uint32_t pa = p >> 24;
                    a += pa;
                    r += ((p >> 16) & 0xFF) * pa;
                    g += ((p >> 8) & 0xFF) * pa;
                    b += (p & 0xFF) * pa;
                    ++n;
                }
            }
            px[y * os + x] = a == 0 ? 0u : ((a / n) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
        }
    }
    return out;
}

// Scales src into a new w x h surface, keeping its aspect (centred) when fit is set.
SDL_Surface* ScaleInto(SDL_Surface* src, int w, int h, bool fit) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    SDL_Rect dst{0, 0, w, h};
    if (fit) {
        float k = std::min(static_cast<float>(w) / src->w, static_cast<float>(h) / src->h);
        dst.w = std::max(1, static_cast<int>(std::lround(src->w * k)));
        dst.h = std::max(1, static_cast<int>(std::lround(src->h * k)));
        dst.x = (w - dst.w) / 2;
        dst.y = (h - dst.h) / 2;
    }
    // Large reductions: halve with a box filter first so the linear stretch does not alias.
    SDL_Surface* cur = src;
    while (dst.w * 2 <= cur->w && dst.h * 2 <= cur->h) {
        SDL_Surface* half = Halve(cur);
        if (cur != src) SDL_FreeSurface(cur);
        if (!half) {
            SDL_FreeSurface(out);
            return nullptr;
        }
        cur = half;
    }
    if (dst.w == cur->w && dst.h == cur->h) {
        SDL_SetSurfaceBlendMode(cur, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(cur, nullptr, out, &dst);
    } else {
        SDL_SoftStretchLinear(cur, nullptr, out, &dst);
    }
    if (cur != src) SDL_FreeSurface(cur);
    return out;
}

} // namespace

SDL_Surface* SpriteCache::EmojiGlyph(const std::string& emoji) {
    auto it = s_Emoji.find(emoji);
    if (it != s_Emoji.end()) return it->second;
    SDL_Surface* glyph = nullptr;
    if (TTF_Font* font = TextRenderer::EmojiFont()) {
        // Shaping the whole text keeps ZWJ sequences (🧑‍🏫) as one picture.
        if (SDL_Surface* raw = TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255})) {
            glyph = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    if (!glyph) ErrorLog("emoji '{}' cannot be rendered: {}", emoji, TTF_GetError());
    s_Emoji[emoji] = glyph;
    return glyph;
}

SDL_Surface* SpriteCache::Rasterise(const Sprite& sprite, int w, int h, float pxPerRef) {
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
    switch (sprite.source) {
    case SpriteSource::Shape: {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (out) DrawShape(sprite, out, pxPerRef);
        return out;
    }
    case SpriteSource::Emoji: {
        SDL_Surface* glyph = EmojiGlyph(sprite.emoji);
        return glyph ? ScaleInto(glyph, w, h, true) : nullptr;
    }
    case SpriteSource::Image: {
        SDL_Surface*& img = s_Images[sprite.image];
        if (!img) {
            std::string path = Resources::Root() + "/" + sprite.image;
            if (SDL_Surface* raw = IMG_Load(path.c_str())) {
                img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(raw);
            } else {
                return FailSoft(nullptr, "sprite '{}': image {} cannot be read: {}", sprite.name, path, IMG_GetError());
            }
        }
        return img ? ScaleInto(img, w, h, false) : nullptr;
    }
    }
    return nullptr;
}

void SpriteCache::Desaturate(SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    auto* px = static_cast<uint32_t*>(surface->pixels);
    int stride = surface->pitch / 4;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            uint32_t p = px[y * stride + x];
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Rec. 601 weights in fixed point (sum 1024).
            uint32_t l = (r * 306 + g * 601 + b * 117 + 512) >> 10;
            px[y * stride + x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
}

Color SpriteCache::Gray(Color c) {
    float l = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    return {l, l, l, c.a};
}

SpriteCache::Entry* SpriteCache::Find(const Sprite& sprite, int w, int h, float pxPerRef, bool gray) {
    if (!Renderer::IsReady() || w <= 0 || h <= 0) return nullptr;
    Key key{sprite.uid, w, h, static_cast<int>(std::lround(pxPerRef * 64.0f)), gray};
    auto it = s_Entries.find(key);
    if (it != s_Entries.end()) {
        it->second.lastUsed = Renderer::FrameIndex();
        return &it->second;
    }
    Entry e;
    e.lastUsed = Renderer::FrameIndex();
    if (SDL_Surface* s = Rasterise(sprite, w, h, pxPerRef)) {
        if (gray) Desaturate(s);
        // Find the band of rows where every pixel is opaque.
        const auto* px = static_cast<const uint32_t*>(s->pixels);
        int stride = s->pitch / 4;
        auto rowOpaque = [&](int y) {
            for (int x = 0; x < s->w; ++x) {
                if ((px[y * stride + x] >> 24) != 0xFF) return false;
            }
            return true;
        };
        int top = 0;
        while (top < s->h && !rowOpaque(top)) ++top;
        int bottom = s->h;
        while (bottom > top && !rowOpaque(bottom - 1)) --bottom;
        // Only a solid run counts: a gap inside the band would need blending.
        for (int y = top; y < bottom; ++y) {
            if (!rowOpaque(y)) {
                bottom = top;
                break;
            }
        }
        e.opaqueTop = top;
        e.opaqueBottom = bottom;
        e.bytes = static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4;
        e.texture = SDL_CreateTextureFromSurface(Renderer::Sdl(), s);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    s_Bytes += e.bytes;
    return &(s_Entries[key] = e);
}

SDL_Texture* SpriteCache::Get(const Sprite& sprite, int w, int h, float pxPerRef, bool gray) {
    Entry* e = Find(sprite, w, h, pxPerRef, gray);
    return e ? e->texture : nullptr;
}

void SpriteCache::Draw(const Sprite& sprite, int w, int h, float pxPerRef, float x, float y, Color tint, bool gray,
                       bool flipX, bool flipY) {
    Entry* e = Find(sprite, w, h, pxPerRef, gray);
    if (!e || !e->texture) return;
    if (flipX || flipY) {
        Renderer::DrawTexture(e->texture, x, y, static_cast<float>(w), static_cast<float>(h), tint, 0.0f, flipX, flipY);
        return;
    }
    int band = e->opaqueBottom - e->opaqueTop;
    if (tint.a < 1.0f || band < 16) {
        Renderer::DrawTexture(e->texture, x, y, static_cast<float>(w), static_cast<float>(h), tint);
        return;
    }
    float fx = std::round(x), fy = std::round(y);
    if (e->opaqueTop > 0) Renderer::DrawTextureRegion(e->texture, 0, 0, w, e->opaqueTop, fx, fy, w, e->opaqueTop, tint);
    SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_NONE);
    Renderer::DrawTextureRegion(e->texture, 0, e->opaqueTop, w, band, fx, fy + e->opaqueTop, w, band, tint);
    SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
    if (e->opaqueBottom < h) {
        Renderer::DrawTextureRegion(e->texture, 0, e->opaqueBottom, w, h - e->opaqueBottom, fx, fy + e->opaqueBottom, w,
                                    h - e->opaqueBottom, tint);
    }
}

void SpriteCache::EndFrame() {
    if (s_Bytes <= MAX_BYTES) return;
    const int64_t now = Renderer::FrameIndex();
    std::vector<std::map<Key, Entry>::iterator> old;
    for (auto it = s_Entries.begin(); it != s_Entries.end(); ++it) {
        if (it->second.lastUsed < now) old.push_back(it);
    }
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
        if (s_Bytes <= MAX_BYTES) break;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        Renderer::InvalidateAll(); // a later picture may get the freed texture's address
        s_Bytes -= it->second.bytes;
        s_Entries.erase(it);
    }
}

void SpriteCache::Clear() {
    Renderer::InvalidateAll();
    for (auto& [k, e] : s_Entries) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    s_Entries.clear();
    s_Bytes = 0;
    // Surfaces do not depend on the renderer, but a reset must not keep stale sprites' pictures.
    FreeSurfaces();
}

void SpriteCache::FreeSurfaces() {
    for (auto& [k, s] : s_Emoji) SDL_FreeSurface(s);
    for (auto& [k, s] : s_Images) SDL_FreeSurface(s);
    s_Emoji.clear();
    s_Images.clear();
}

} // namespace eng
