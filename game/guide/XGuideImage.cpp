/*
 * Cuts one dark image into bands around a highlight and filters taps by a separate zone. The two
 * are independent: the hole affects what is drawn, the zone which taps are taken.
 */
#include "game/guide/XGuideImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

bool XGuideImage::IsRaycastLocationValid(eng::Vec2 screenPoint, eng::Camera*) {
    if (!m_Zone) return true;
    const eng::Canvas* canvas = GetGameObject()->GetComponentInParent<eng::Canvas>();
    // Without a canvas the pointer pixels are compared with the zone unconverted.
    const eng::Vec2 p = canvas ? canvas->ScreenToCanvas(screenPoint) : screenPoint;
    return !m_Zone->Contains(p);
}

void XGuideImage::DrawUI(const eng::UIDrawContext& ctx, const eng::Rect& r) {
    if (!m_Hole) {
        eng::Image::DrawUI(ctx, r);
        return;
    }
    // Four bands around the hole; the hole is clipped to the layer.
    const float l = std::clamp(m_Hole->x, r.x, r.x + r.width);
    const float rr = std::clamp(m_Hole->x + m_Hole->width, r.x, r.x + r.width);
    const float b = std::clamp(m_Hole->y, r.y, r.y + r.height);
    const float t = std::clamp(m_Hole->y + m_Hole->height, r.y, r.y + r.height);
    // With a layer from 0 to 640 and a hole at x -20, width 100, l is 0 and rr is 80: the left
    // band has no width and is skipped below.
    const eng::Rect bands[] = {
        {r.x, r.y, r.width, b - r.y},          // below
        {r.x, t, r.width, r.y + r.height - t}, // above
        {r.x, b, l - r.x, t - b},              // left
        {rr, b, r.x + r.width - rr, t - b},    // right
    };
    for (const eng::Rect& band : bands)
        if (band.width > 0.5f && band.height > 0.5f) eng::Image::DrawUI(ctx, band);
}
