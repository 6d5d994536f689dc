// Clips the element's children to its rectangle, for drawing and for raycasts (scroll views).
// SoftMask additionally fades the children out over a feather band at the edges. Components.
#pragma once
#include "engine/core/Component.h"

namespace eng {

class RectMask : public Component {
public:
    float padding = 0.0f;
};

} // namespace eng
