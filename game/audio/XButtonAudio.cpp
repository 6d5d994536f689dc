/*
 * Hooks the inherited Play to a button's click for the lifetime of the component.
 */
#include "game/audio/XButtonAudio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

void XButtonAudio::Awake() {
    eng::Button* button = GetComponent<eng::Button>();
    if (!button) {
        eng::Log::Warn("XButtonAudio on \"{}\": no button to listen to", GetGameObject()->GetName());
        return;
    }
    m_Button = button;
    m_ListenerId = button->AddListener([this] { Play(); });
}

void XButtonAudio::OnDestroy() {
    // The listener captures this, so it must go before the component does; the button may already
    // be gone.
    if (eng::Button* button = m_Button.Get()) button->RemoveListener(m_ListenerId);
    m_Button = nullptr;
}
