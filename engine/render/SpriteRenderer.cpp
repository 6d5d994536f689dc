/*
 * Turns a sprite, its object's transform and a camera view into texture draws. DrawnSize gives the
 * world size that both Bounds and Draw start from. Draw converts it to pixels, places the box by
 * the pivot and takes one of three paths: repeated tiles, a plain copy through SpriteCache::Draw,
 * or a rotated or mirrored texture from SpriteCache::Get.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"

namespace eng {

// Simple mode with a sprite takes the sprite's own bounds, otherwise m_Size counts. The sign of
// the scale is dropped here because Draw turns it into a flip.
Vec2 SpriteRenderer::DrawnSize() const {
    Vec3 s = GetTransform()->GetLossyScale();
    Vec2 base = m_DrawMode == SpriteDrawMode::Simple && m_Sprite ? m_Sprite->BoundsSize() : m_Size;
    return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}

Rect SpriteRenderer::Bounds() const {
    if (!m_Sprite) return {};
    Vec2 size = DrawnSize();
    Vec3 p = GetTransform()->GetPosition();
    return {p.x - size.x * m_Sprite->pivot.x, p.y - size.y * m_Sprite->pivot.y, size.x, size.y};
}

void SpriteRenderer::Draw(const CameraView& view) {
    if (!m_Sprite || m_Color.a <= 0.0f) return;
    Vec2 size = DrawnSize() * view.pixelsPerUnit;
    int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
    if (w <= 0 || h <= 0) return;
    Vec3 s = GetTransform()->GetLossyScale();
    // A negative scale mirrors as well, so together with a set flip flag the two cancel out.
    bool flipX = m_FlipX != (s.x < 0), flipY = m_FlipY != (s.y < 0);
    Vec2 pos = view.WorldToScreen(GetTransform()->GetPosition().XY());
    float x = pos.x - size.x * m_Sprite->pivot.x;
    // The pivot is measured from the bottom but screen y grows downwards: with pivot.y 0.25 and a
    // height of 40 the top lies 30 pixels above the position.
    float y = pos.y - size.y * (1.0f - m_Sprite->pivot.y);
    float angle = -GetTransform()->GetRotation();
    float pxPerRef = view.pixelsPerUnit / 100.0f;
    if (m_DrawMode == SpriteDrawMode::Tiled) {
        int tw = std::max(1, static_cast<int>(std::lround(m_Sprite->size.x * pxPerRef)));
        int th = std::max(1, static_cast<int>(std::lround(m_Sprite->size.y * pxPerRef)));
        SDL_Texture* tex = SpriteCache::Get(*m_Sprite, tw, th, pxPerRef);
        Renderer::PushClip(x, y, size.x, size.y);
        for (float ty = y; ty < y + size.y; ty += th) {
            for (float tx = x; tx < x + size.x; tx += tw) Renderer::DrawTexture(tex, tx, ty, tw, th, m_Color);
        }
        Renderer::PopClip();
        return;
    }
    if (angle == 0.0f && !flipX && !flipY) {
        SpriteCache::Draw(*m_Sprite, w, h, pxPerRef, x, y, m_Color);
        return;
    }
    SDL_Texture* tex = SpriteCache::Get(*m_Sprite, w, h, pxPerRef);
    Renderer::DrawTexture(tex, x, y, static_cast<float>(w), static_cast<float>(h), m_Color, angle, flipX, flipY);
}

} // namespace eng
