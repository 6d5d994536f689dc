/*
 * Turns an element into a tap position and asks the event system's raycast what lies there, so the
 * bot does not press through something in front.
 */
#include "game/autoplay/XAutoPress.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Screen.h"
#include "engine/ui/UITree.h"

std::optional<eng::Vec2> XAutoPress::Reachable(eng::GameObject* element) {
    if (!element || !element->IsActiveInHierarchy()) return std::nullopt;
    const eng::Vec2 at = eng::UITree::ScreenPoint(element);
    if (at.x < 0 || at.y < 0 || at.x >= float(eng::Screen::Width()) || at.y >= float(eng::Screen::Height()))
        return std::nullopt;
    eng::PointerEventData probe;
    probe.position = at;
    std::vector<eng::RaycastResult> hits;
    eng::EventSystem::Get().RaycastAll(probe, hits);
    if (hits.empty()) return std::nullopt;
    // The front hit may be a child such as a label, so the search climbs its parents until it
    // meets the element; running out of parents means something else is in front.
    for (eng::Transform* t = hits.front().gameObject->GetTransform(); t; t = t->GetParent())
        if (t->GetGameObject() == element) return at;
    return std::nullopt;
}

bool XAutoPress::Press(eng::GameObject* element) {
    auto at = Reachable(element);
    if (!at) return false;
    eng::InputSimulator::Tap(*at);
    return true;
}
