// Marks a camera as one whose view the event system raycasts into the 2D world (box and circle
// colliders), reporting at most MaxRayIntersections hits per ray. Added to a scene's main camera.
#pragma once

#include "engine/core/Component.h"

namespace eng {

class Physics2DRaycaster : public Component {
public:
    int GetMaxRayIntersections() const { return m_MaxRayIntersections; }
    void SetMaxRayIntersections(int max) { m_MaxRayIntersections = max < 0 ? 0 : max; }

private:
    int m_MaxRayIntersections = 0;
};

} // namespace eng
