/*
 * Activates the spot's object before the common renovation entry, so marker and taps are set up on
 * an active object.
 */
#include "game/room/furniture/XNullFurnitureRenovateState.h"

#include "engine/core/GameObject.h"
#include "game/room/furniture/XFurniture.h"

void XNullFurnitureRenovateState::enter() {
    if (XFurniture* piece = Piece()) {
        if (eng::GameObject* go = piece->GameObject()) go->SetActive(true);
    }
    XFurnitureRenovateState::enter();
}
