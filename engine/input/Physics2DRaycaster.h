// Marks a camera as one whose view the event system raycasts into the 2D world (box and circle
// colliders), reporting at most MaxRayIntersections hits per ray (0: no limit). Added to a
// scene's main camera. Hits come front to back: higher sorting layer and order first, then
// nearer the camera. Subclasses filter hits by overriding Raycast.
#pragma once

#include <vector>

#include "engine/input/BaseRaycaster.h"

namespace eng {

class Physics2DRaycaster : public BaseRaycaster {
public:
    int GetMaxRayIntersections() const { return m_MaxRayIntersections; }
    void SetMaxRayIntersections(int max) { m_MaxRayIntersections = max < 0 ? 0 : max; }
    uint32_t GetEventMask() const { return m_EventMask; }
    void SetEventMask(uint32_t mask) { m_EventMask = mask; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* EventCamera() const override;

protected:
    // Every collider hit by the pointer's ray, sorted front to back and capped, into out.
    void RaycastPhysics(const PointerEventData& eventData, std::vector<RaycastResult>& out);

private:
    int m_MaxRayIntersections = 0;
    uint32_t m_EventMask = 0xFFFFFFFFu;
};

} // namespace eng
