// The main camera's 2D physics raycaster with hit filtering: a hit object is touchable when it
// carries no IVLRaycastFilter or at least one that says valid. Reuses its two lists every call,
// so filtering allocates nothing per frame. Added by the director; main thread only.
#pragma once
#include <vector>

#include "engine/input/Physics2DRaycaster.h"
#include "framework/input/IVLRaycastFilter.h"

class VL2DRaycaster : public eng::Physics2DRaycaster {
public:
    VL2DRaycaster();
    void Raycast(eng::PointerEventData& eventData, std::vector<eng::RaycastResult>& resultAppendList) override;

private:
    std::vector<eng::RaycastResult> m_RaycastResults;
    std::vector<IVLRaycastFilter*> m_VLRaycastFilters;
    int32_t m_Count = 0;
};
