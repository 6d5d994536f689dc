// Turns the pointer events an object receives (click, down, enter, exit, up) into callback lists
// that code fills in, so a plain image can be made tappable without its own component. Also a
// raycast filter: world objects carrying it are hit only while RaycasetValid is set. Component;
// Get() adds one when the object has none. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"
#include "framework/input/IVLRaycastFilter.h"
#include "framework/ui/widget/VLCallbackList.h"

namespace eng {
class GameObject;
}

class VLEventTriggerListener : public eng::Component,
                               public eng::IPointerClickHandler,
                               public eng::IPointerDownHandler,
                               public eng::IPointerEnterHandler,
                               public eng::IPointerExitHandler,
                               public eng::IPointerUpHandler,
                               public IVLRaycastFilter {
public:
    // The listener's object and the event record.
    using Callbacks = VLCallbackList<eng::GameObject*, eng::PointerEventData&>;

    // The object's listener, added when it has none. A null object is a programming error.
    static VLEventTriggerListener* Get(eng::GameObject* go);

    Callbacks OnClick;
    Callbacks OnDown;
    Callbacks OnEnter;
    Callbacks OnExit;
    Callbacks OnUp;
    bool RaycasetValid = true;

    bool IsRaycastValid() override { return RaycasetValid; }

    void OnPointerClick(eng::PointerEventData& e) override { Raise(OnClick, e); }
    void OnPointerDown(eng::PointerEventData& e) override { Raise(OnDown, e); }
    void OnPointerEnter(eng::PointerEventData& e) override { Raise(OnEnter, e); }
    void OnPointerExit(eng::PointerEventData& e) override { Raise(OnExit, e); }
    void OnPointerUp(eng::PointerEventData& e) override { Raise(OnUp, e); }

private:
    void Raise(const Callbacks& list, eng::PointerEventData& e) {
        if (!list.Empty()) list.Invoke(GetGameObject(), e);
    }
};
