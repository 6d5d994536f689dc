/*
 * Runs the engine's physics raycast into a scratch list, then passes on, in their original order,
 * the hits whose object accepts touches. Both scratch lists are members and are emptied before the
 * call ends.
 */
#include "framework/input/VL2DRaycaster.h"

#include "engine/core/GameObject.h"

VL2DRaycaster::VL2DRaycaster() {
    m_RaycastResults.reserve(64);
    m_VLRaycastFilters.reserve(64);
}

void VL2DRaycaster::Raycast(eng::PointerEventData& eventData, std::vector<eng::RaycastResult>& resultAppendList) {
    RaycastPhysics(eventData, m_RaycastResults);
    for (const eng::RaycastResult& hit : m_RaycastResults) {
        // A filter already being destroyed is not counted, so an object left with no other filter
        // is touchable.
        for (const auto& c : hit.gameObject->GetComponents()) {
            if (auto* f = dynamic_cast<IVLRaycastFilter*>(c.get()); f && !c->IsDestroying())
                m_VLRaycastFilters.push_back(f);
        }
        m_Count = static_cast<int32_t>(m_VLRaycastFilters.size());
        if (m_Count == 0) {
            resultAppendList.push_back(hit);
        } else {
            for (IVLRaycastFilter* f : m_VLRaycastFilters) {
                if (f->IsRaycastValid()) {
                    resultAppendList.push_back(hit);
                    break;
                }
            }
        }
        // Without this the next hit would inherit these filters.
        m_VLRaycastFilters.clear();
    }
    m_RaycastResults.clear();
}
