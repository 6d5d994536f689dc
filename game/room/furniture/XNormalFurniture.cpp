/*
 * Translates the room's renovation events into state changes of the piece's own machine. Init
 * subscribes and Destroy unsubscribes, so a piece that was initialised must also be destroyed
 * through Destroy.
 */
#include "game/room/furniture/XNormalFurniture.h"

#include "game/event/XEventManager.h"

void XNormalFurniture::Init() {
    if (XEventManager::IsInitialised()) {
        XEventManager::AddEvent(XEventManager::XEventHandler(this, &XNormalFurniture::OnEnterRenovate),
                                XEvent::Room_EnterRenovate);
        XEventManager::AddEvent(XEventManager::XEventHandler(this, &XNormalFurniture::OnExiteRenovate),
                                XEvent::Room_ExiteRenovate);
        m_Listening = true;
    }
    XFurniture::Init();
}

void XNormalFurniture::Destroy() {
    // If no event manager existed at Init, m_Listening is false and there is nothing to remove.
    // The handlers go before the base is torn down, so no room event reaches a piece that is
    // partly destroyed.
    if (m_Listening && XEventManager::IsInitialised()) {
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XNormalFurniture::OnEnterRenovate),
                                   XEvent::Room_EnterRenovate);
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XNormalFurniture::OnExiteRenovate),
                                   XEvent::Room_ExiteRenovate);
    }
    m_Listening = false;
    XFurniture::Destroy();
}

void XNormalFurniture::OnEnterRenovate(const VLArgs&) {
    // The ids are those registered by createFSM, 1 for renovation and 0 for normal. Events that
    // arrive while the machine is not active are ignored.
    if (m_Fsm && m_Fsm->IsActive()) m_Fsm->ChangeState(1);
}

void XNormalFurniture::OnExiteRenovate(const VLArgs&) {
    if (m_Fsm && m_Fsm->IsActive()) m_Fsm->ChangeState(0);
}
