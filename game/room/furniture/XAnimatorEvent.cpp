/*
 * Holds id and callback pairs and hands the string of an incoming "SendEvent" animation event to
 * every callback still registered; an event with an unknown function name is ignored.
 */
#include "game/room/furniture/XAnimatorEvent.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

int XAnimatorEvent::AddListener(Listener listener) {
    // Ids count up from 1 and are not reused, so a holder can keep 0 for "not registered".
    const int id = m_NextId++;
    m_Event.emplace_back(id, std::move(listener));
    return id;
}

void XAnimatorEvent::RemoveListener(int id) {
    m_Event.erase(std::remove_if(m_Event.begin(), m_Event.end(), [id](const auto& e) { return e.first == id; }),
                  m_Event.end());
}

void XAnimatorEvent::SendEvent(const std::string& name) {
    // A listener may remove itself (or others) while the event runs.
    auto snapshot = m_Event;
    for (const auto& [id, fn] : snapshot) {
        // Checks the live list, so a callback removed by an earlier one is skipped.
        const bool stillThere =
            std::any_of(m_Event.begin(), m_Event.end(), [id = id](const auto& e) { return e.first == id; });
        if (stillThere && fn) fn(name);
    }
}

void XAnimatorEvent::DestroySelf() { eng::Destroy(GetGameObject()); }

void XAnimatorEvent::OnAnimationEvent(const eng::AnimationEvent& event) {
    if (event.function == "SendEvent")
        SendEvent(event.stringParameter);
    else if (event.function == "DestroySelf")
        DestroySelf();
}
