/*
 * Keeps a piece's upgrade marker in step with gold and prestige while the room is renovated.
 * Entering subscribes to both events and calculates the marker once; later events only set
 * m_IsDirty, and the next update does the work. Both ways out of the state unsubscribe through
 * StopListening.
 */
#include "game/room/furniture/XFurnitureRenovateState.h"

#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "game/config/XFurnitureVo.h"
#include "game/event/XEventManager.h"
#include "game/room/furniture/XFurniture.h"
#include "game/room/furniture/XFurnitureBehaviour.h"
#include "game/ui/XUIDefine.h"

void XFurnitureRenovateState::enter() {
    if (XEventManager::IsInitialised()) {
        const XEventManager::XEventHandler handler(this, &XFurnitureRenovateState::onUpdateFurnitureUpgrade);
        XEventManager::AddEvent(handler, {XEvent::CB_Gold, XEvent::CB_Prestige});
        m_Listening = true;
    }
    // A change noted during an earlier stay is dropped, since the marker is calculated afresh just
    // below.
    m_IsDirty = false;
    XFurniture* piece = Piece();
    if (!piece) return;
    piece->CalculateFurnitureUpgrade();
    if (XFurnitureBehaviour* behaviour = piece->FurnitureBehaviour()) {
        behaviour->TouchActive(true);
        behaviour->SetClickEvent([this] { onClickFurniture(); });
    }
}

void XFurnitureRenovateState::update(float) {
    if (!m_IsDirty) return;
    // Cleared before the calculation, so a change raised while it runs is kept for the next tick.
    // Three gold events and one prestige event between two updates cost one calculation.
    m_IsDirty = false;
    if (XFurniture* piece = Piece()) piece->CalculateFurnitureUpgrade();
}

void XFurnitureRenovateState::exite() { StopListening(); }

// A piece replaced while the room is in renovation ends its machine in this state; its handlers
// must not outlive it.
void XFurnitureRenovateState::destroy() { StopListening(); }

// May run twice, from exite and then destroy; the second call finds m_Listening false and removes
// nothing. If the event manager is already gone, only the flag is reset.
void XFurnitureRenovateState::StopListening() {
    if (m_Listening && XEventManager::IsInitialised()) {
        // A new handler is built for the removal, so it must name the same object and method as
        // the one added in enter.
        const XEventManager::XEventHandler handler(this, &XFurnitureRenovateState::onUpdateFurnitureUpgrade);
        XEventManager::RemoveEvent(handler, XEvent::CB_Gold);
        XEventManager::RemoveEvent(handler, XEvent::CB_Prestige);
    }
    m_Listening = false;
}

void XFurnitureRenovateState::onUpdateFurnitureUpgrade(const VLArgs&) { m_IsDirty = true; }

void XFurnitureRenovateState::onClickFurniture() {
    XFurniture* piece = Piece();
    if (!piece || !VLEventManager::Exists()) return;
    VLEventManager::SP()->ExecuteEvent(
        VLUIEvent::UIShow, VLArgs::Of(XUIDefine::FurniturePanel, static_cast<int32_t>(piece->Vo()->Type())));
}
