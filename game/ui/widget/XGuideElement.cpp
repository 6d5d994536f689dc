/*
 * Reuses the marker an object already carries, so labelling it twice changes the id, not the
 * count.
 */
#include "game/ui/widget/XGuideElement.h"

#include "engine/core/GameObject.h"

XGuideElement* XGuideElement::Attach(eng::GameObject* go, int32_t id) {
    if (!go) return nullptr;
    XGuideElement* e = go->GetComponent<XGuideElement>();
    if (!e) e = go->AddComponent<XGuideElement>();
    e->SetUIGuideID(id);
    return e;
}
