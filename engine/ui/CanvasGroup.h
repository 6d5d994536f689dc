// Fades, disables and hides from raycasts a whole UI branch: alpha multiplies every graphic
// below; interactable false makes selectables below non-interactable; blocksRaycasts false lets
// pointers pass through the branch. ignoreParentGroups starts a fresh chain. Component.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace eng {

class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    bool IsRaycastLocationValid(Vec2, Camera*) override { return blocksRaycasts; }
    static constexpr uint32_t LOOKUP_BIT = 1u << 0;
    uint32_t LookupBits() const override { return LOOKUP_BIT; }
};

// Whether selectables on go may be used: every canvas group up the chain (until one that ignores
// its parents) must be interactable.
bool GroupsAllowInteraction(const class GameObject* go);

} // namespace eng
