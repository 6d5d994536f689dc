// The rectangle of a UI element inside its parent's rectangle: anchors (0..1 of the parent),
// pivot (0..1 of itself), anchored position and size delta in canvas units. The object's
// Transform adds its local position (for tweens) and scales about the pivot. Component on UI
// objects; the canvas computes rectangles top-down each frame. Main thread only.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

// Maps a node's layout space into canvas units: canvas = local * scale + offset.
struct UIFrame {
    Rect layout; // the node's rectangle in its own layout space
    Vec2 scale{1, 1};
    Vec2 offset;
    Rect ToCanvas() const {
        return {layout.x * scale.x + offset.x, layout.y * scale.y + offset.y, layout.width * scale.x,
                layout.height * scale.y};
    }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // Fills the parent (anchors 0..1, no offsets).
    void Stretch(Vec2 insetMin = {}, Vec2 insetMax = {});
    // Anchored at one point of the parent with a fixed size.
    void Place(Vec2 anchor, Vec2 size, Vec2 position = {}, Vec2 pivotAt = {0.5f, 0.5f});
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;

    // The node's frame given its parent's frame.
    UIFrame ComputeFrame(const UIFrame& parent) const;
    // This node's rectangle in canvas units, walking up to the canvas.
    Rect CanvasRect() const;
    UIFrame Frame() const;
    // Size in its own layout space.
    Vec2 RectSize() const {
        Rect r = Frame().layout;
        return {r.width, r.height};
    }
};

// Adds a RectTransform to go if it has none; returns it.
RectTransform* EnsureRect(class GameObject* go);

} // namespace eng
