/*
 * Hides the spot by deactivating its object; the base enter is not called, so marker and tap
 * target stay untouched.
 */
#include "game/room/furniture/XNullFurnitureNormalState.h"

#include "engine/core/GameObject.h"
#include "game/room/furniture/XFurniture.h"

void XNullFurnitureNormalState::enter() {
    if (XFurniture* piece = Piece()) {
        if (eng::GameObject* go = piece->GameObject()) go->SetActive(false);
    }
}
