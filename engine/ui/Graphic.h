// Base of visible UI elements (images, texts): a colour, whether pointer raycasts may hit it, a
// mirror switch per axis, and a state tint that selectables set for their pressed and disabled
// looks. Drawn by the canvas with its frame in canvas units. Component; main thread only.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas;
class Camera;

struct UIDrawContext {
    const Canvas* canvas = nullptr;
    float scale = 1.0f; // screen pixels per canvas unit
    float screenH = 0.0f;
    float alpha = 1.0f;          // product of the canvas groups above
    Vec2 frameScale{1.0f, 1.0f}; // the element's scale times its parents' (animations)
};

// A scale near 1 that is not 1 is a passing one (an opening panel's pop, a pressed button):
// texts stretch the glyphs of their resting size instead of rasterising a new font size at every
// step of it (images do rasterise theirs: SDL's stretching blender costs more than that). Lasting
// scales lie farther from 1 and keep glyphs of their own size.
inline bool PassingScale(Vec2 k) {
    constexpr float NEAR = 0.15f;
    const float dx = k.x - 1.0f, dy = k.y - 1.0f;
    return (dx * dx + dy * dy > 1e-8f) && dx < NEAR && dx > -NEAR && dy < NEAR && dy > -NEAR;
}

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Mirrors the drawing about the centre of the element's rectangle (mirror modifiers set it).
    bool flipHorizontal = false;
    bool flipVertical = false;
    Color GetStateTint() const { return m_StateTint; }
    void SetStateTint(Color c) { m_StateTint = c; }
    Color DrawColor(float alpha) const {
        return {color.r * m_StateTint.r, color.g * m_StateTint.g, color.b * m_StateTint.b,
                color.a * m_StateTint.a * alpha};
    }
    virtual void DrawUI(const UIDrawContext& ctx, const Rect& canvasRect) = 0;
    // Whether a point (canvas units) inside the rectangle counts as a hit.
    virtual bool HitTest(const Rect& canvasRect, Vec2 p) const { return canvasRect.Contains(p); }

private:
    Color m_StateTint = Color::White();
};

// Canvas raycast filters on an element or its parents can refuse hits (canvas groups that do not
// block raycasts, touch bans).
struct ICanvasRaycastFilter {
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, Camera* eventCamera) = 0;
};

} // namespace eng
