#include "game/room/XStateBase.h"

void XStateBase::OnEnter() {
    if (m_IsStarted) {
        // Cleared before the call so that a start() which re-enters does not start twice.
        m_IsStarted = false;
        start();
    }
    enter();
}

void XStateBase::OnDestroy() {
    destroy();
    m_Fsm = nullptr;
}
