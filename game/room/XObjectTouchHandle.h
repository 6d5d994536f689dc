// The tap target of a room object (monster, furniture, coin): touchable only while its owner
// says so, and on a click it runs the owner's callback. Component; main thread only.
#pragma once
#include <functional>

#include "engine/input/EventHandlers.h"
#include "framework/input/IVLRaycastFilter.h"

class XObjectTouchHandle : public eng::Component, public IVLRaycastFilter, public eng::IPointerClickHandler {
public:
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool v) { m_RaycastTarget = v; }
    bool IsRaycastValid() override { return m_RaycastTarget; }
    void OnPointerClick(eng::PointerEventData&) override {
        if (ClickEvent) ClickEvent();
    }

    std::function<void()> ClickEvent;

private:
    bool m_RaycastTarget = false;
};
