/*
 * Keeps listeners under increasing ids and calls them in the order added, for a left click or a
 * submit alike, provided the button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

int Button::AddListener(std::function<void()> fn) {
    m_Listeners.emplace_back(m_NextId, std::move(fn));
    return m_NextId++;
}

void Button::RemoveListener(int id) {
    std::erase_if(m_Listeners, [id](const auto& p) { return p.first == id; });
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    auto listeners = m_Listeners; // a listener may remove itself
    // A listener removed during the loop still runs this once; one added waits for the next press.
    for (auto& [id, fn] : listeners) fn();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

} // namespace eng
