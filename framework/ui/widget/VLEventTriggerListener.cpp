/*
 * Finds or adds the listener on an object, so repeated calls for one object fill the same callback
 * lists.
 */
#include "framework/ui/widget/VLEventTriggerListener.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

VLEventTriggerListener* VLEventTriggerListener::Get(eng::GameObject* go) {
    if (!go) throw std::invalid_argument("VLEventTriggerListener::Get: no object");
    if (auto* listener = go->GetComponent<VLEventTriggerListener>()) return listener;
    return go->AddComponent<VLEventTriggerListener>();
}
