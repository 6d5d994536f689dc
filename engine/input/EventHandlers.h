// The handler interfaces components implement to receive events from the event system, and the
// helpers that deliver an event to an object or up its parent chain. Only enabled components on
// active objects receive events. Main thread only.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventData.h"

namespace eng {

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData&) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData&) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData&) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData&) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData&) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData&) = 0;
};
struct IUpdateSelectedHandler : virtual IEventSystemHandler {
    virtual void OnUpdateSelected(BaseEventData&) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect(BaseEventData&) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect(BaseEventData&) = 0;
};
struct IMoveHandler : virtual IEventSystemHandler {
    virtual void OnMove(AxisEventData&) = 0;
};
struct ISubmitHandler : virtual IEventSystemHandler {
    virtual void OnSubmit(BaseEventData&) = 0;
};
struct ICancelHandler : virtual IEventSystemHandler {
    virtual void OnCancel(BaseEventData&) = 0;
};

namespace ExecuteEvents {

template <typename H> bool CanHandle(const GameObject* go) {
    if (!go || !go->IsActiveInHierarchy()) return false;
    for (const auto& c : go->GetComponents()) {
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying()) return true;
    }
    return false;
}

// Sends the event to every enabled handler on the object; true when there was one.
template <typename H, typename D> bool Execute(GameObject* go, D& data, void (H::*fn)(D&)) {
    if (!go || !go->IsActiveInHierarchy()) return false;
    std::vector<H*> targets;
    for (const auto& c : go->GetComponents()) {
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled() && !c->IsDestroying())
            targets.push_back(h);
    }
    for (H* h : targets) (h->*fn)(data);
    return !targets.empty();
}

// The nearest object from go up its parents that has an enabled handler, or null.
template <typename H> GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->GetParent()) {
        if (CanHandle<H>(t->GetGameObject())) return t->GetGameObject();
    }
    return nullptr;
}

// Sends up the parent chain to the first object that handles it; returns that object or null.
template <typename H, typename D> GameObject* ExecuteHierarchy(GameObject* go, D& data, void (H::*fn)(D&)) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, data, fn);
    return target;
}

} // namespace ExecuteEvents

} // namespace eng
