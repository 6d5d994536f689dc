/*
 * Flips toggles and keeps a group down to one that is on. Clicks and submits end in
 * Toggle::SetIsOn, which stores the state, has the group switch the others off through the same
 * method, then updates the checkmark and calls listeners. Toggle and group hold raw pointers to
 * each other, so each one's OnDestroy breaks the link.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == m_IsOn) return;
    if (!on && m_Group && !m_Group->allowSwitchOff && m_Group->ActiveToggle() == this) return;
    m_IsOn = on;
    // The others go off first, so their listeners hear false before this toggle's hear true.
    if (on && m_Group) m_Group->NotifyToggleOn(this);
    if (graphic) graphic->SetEnabled(on);
    if (notify) {
        // Runs over a copy, since a listener may add or clear listeners.
        auto ls = m_Listeners;
        for (auto& [id, fn] : ls) fn(on);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group) m_Group->Unregister(this);
    m_Group = group;
    if (m_Group) {
        m_Group->Register(this);
        if (m_IsOn) m_Group->NotifyToggleOn(this);
    }
}

int Toggle::AddListener(std::function<void(bool)> fn) {
    m_Listeners.emplace_back(m_NextId, std::move(fn));
    return m_NextId++;
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left && IsActiveAndEnabled() && IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::OnDestroy() {
    if (m_Group) m_Group->Unregister(this);
    m_Group = nullptr;
}

void Toggle::LateUpdate(float dt) {
    Selectable::LateUpdate(dt);
    // Repeated each frame, so a graphic assigned after the last change still gets the right state.
    if (graphic) graphic->SetEnabled(m_IsOn);
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), t) == m_Toggles.end()) m_Toggles.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) { std::erase(m_Toggles, t); }

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Other toggles must be able to go off even when switching off is not allowed.
    bool allow = allowSwitchOff;
    allowSwitchOff = true;
    auto list = m_Toggles;
    for (Toggle* t : list) {
        if (t != on) t->SetIsOn(false);
    }
    allowSwitchOff = allow;
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : m_Toggles) {
        if (t->IsOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::OnDestroy() {
    // SetGroup(nullptr) calls Unregister, which erases from m_Toggles, hence the copy.
    auto list = m_Toggles;
    for (Toggle* t : list) t->SetGroup(nullptr);
}

} // namespace eng
