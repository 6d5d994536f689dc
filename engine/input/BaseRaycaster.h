// A source of raycast hits for the event system: UI canvases and 2D physics on cameras. Enabled
// raycasters on active objects are listed; the event system asks each for every pointer.
// Higher priorities come first in the sorted hits (the UI sits in front of the world).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/EventData.h"

namespace eng {

class Camera;

class BaseRaycaster : public Component {
public:
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual Camera* EventCamera() const { return nullptr; }
    virtual int SortOrderPriority() const { return 0; }
    virtual int RenderOrderPriority() const { return 0; }
    static const std::vector<BaseRaycaster*>& All() { return s_All; }

protected:
    void OnEnable() override { s_All.push_back(this); }
    void OnDisable() override { std::erase(s_All, this); }

private:
    static inline std::vector<BaseRaycaster*> s_All;
};

} // namespace eng
