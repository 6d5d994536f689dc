/*
 * Scales the alpha of an offscreen layer, pixel by pixel, by how much a mask covers each one.
 * Apply turns the sprite into a temporary surface of the mask's size and asks Coverage for a
 * factor at each layer pixel that isn't already transparent. Coverage reads that surface, or works
 * out a feathered edge when there is none.
 */
#include "engine/ui/SoftMask.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/render/SpriteCache.h"

namespace eng {

float SoftMask::Coverage(float x, float y, const Rect& m, float scale, SDL_Surface* maskPixels) const {
    float c = 0.0f;
    if (x >= m.x && y >= m.y && x < m.x + m.width && y < m.y + m.height) {
        if (maskPixels) {
            int mx = std::clamp(static_cast<int>(x - m.x), 0, maskPixels->w - 1);
            int my = std::clamp(static_cast<int>(y - m.y), 0, maskPixels->h - 1);
            uint32_t p = static_cast<const uint32_t*>(maskPixels->pixels)[my * maskPixels->pitch / 4 + mx];
            c = static_cast<float>(p >> 24) / 255.0f;
        } else {
            // The feather is at least one pixel, so the division holds at zero. With feather 16
            // and scale 0.5, f is 8; a pixel 3 in from the nearest edge has d = 3.5 and coverage
            // 0.4375.
            float f = std::max(1.0f, feather * scale);
            float d = std::min({x + 0.5f - m.x, m.x + m.width - x - 0.5f, y + 0.5f - m.y, m.y + m.height - y - 0.5f});
            c = Clamp01(d / f);
        }
    }
    return inverted ? 1.0f - c : c;
}

void SoftMask::Apply(SDL_Surface* layer, const Rect& m, float scale) const {
    SDL_Surface* maskPixels = nullptr;
    int mw = static_cast<int>(std::lround(m.width)), mh = static_cast<int>(std::lround(m.height));
    if (sprite && mw > 0 && mh > 0) maskPixels = SpriteCache::Rasterise(*sprite, mw, mh, scale);
    auto* px = static_cast<uint32_t*>(layer->pixels);
    int stride = layer->pitch / 4;
    for (int y = 0; y < layer->h; ++y) {
        for (int x = 0; x < layer->w; ++x) {
            uint32_t& p = px[y * stride + x];
            uint32_t a = p >> 24;
            if (a == 0) continue;
            float c = Coverage(static_cast<float>(x), static_cast<float>(y), m, scale, maskPixels);
            uint32_t na = static_cast<uint32_t>(std::lround(a * c));
            // Only the alpha byte changes; the colour bytes stay.
            p = (na << 24) | (p & 0x00FFFFFFu);
        }
    }
    if (maskPixels) SDL_FreeSurface(maskPixels);
}

} // namespace eng
