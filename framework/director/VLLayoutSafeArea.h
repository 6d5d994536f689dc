// Keeps a UI rectangle inside the screen's safe area (notches, rounded corners): a screen adds
// the component to the rectangle. When it starts it sets the rectangle's offsets in reference
// units (UI scale s from the director, or from the canvas above without one) and keeps the local
// position; later screen changes are not followed.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class VLLayoutSafeArea : public eng::Component {
public:
    struct Offsets {
        eng::Vec2 offsetMin; // lower-left offset
        eng::Vec2 offsetMax; // upper-right offset (negative: inset from the top right)
    };
    // safe: x, y, width, height in screen pixels with the origin at the bottom left.
    static Offsets Compute(eng::Rect safe, float screenW, float screenH, float uiScale);

protected:
    void Start() override;
};
