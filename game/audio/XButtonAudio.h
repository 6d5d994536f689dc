// A sound component for buttons: an XAudio that, when created, subscribes to the click of the
// button on its object and plays its sound on every click; it unsubscribes when destroyed.
// Main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "game/audio/XAudio.h"

namespace eng {
class Button;
}

class XButtonAudio : public XAudio {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::Button> m_Button;
    int m_ListenerId = 0;
};
