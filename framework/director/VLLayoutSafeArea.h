// Keeps a UI rectangle inside the screen's safe area (notches, rounded corners). The offsets are
// computed once when the component starts, in reference units (UI scale s from the director);
// later screen changes are not followed.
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
};
