// Hits the graphics of one canvas under a pointer, front-most first, honouring raycast targets,
// masks, canvas groups that do not block raycasts and every canvas raycast filter on an element
// and its parents. Sits on the canvas object; UI hits sort before world hits. Component.
#pragma once
#include "engine/input/BaseRaycaster.h"

namespace eng {

class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    int SortOrderPriority() const override;
};

} // namespace eng
