/*
 * Quietens a piece outside renovation by hiding its upgrade marker and switching its tap target
 * off. A piece without a behaviour is left as it is.
 */
#include "game/room/furniture/XFurnitureNormalState.h"

#include "game/room/furniture/XFurniture.h"
#include "game/room/furniture/XFurnitureBehaviour.h"

XFurniture* XFurnitureNormalState::Piece() const { return GetFSMData<XFurniture>(); }

void XFurnitureNormalState::enter() {
    XFurniture* piece = Piece();
    XFurnitureBehaviour* behaviour = piece ? piece->FurnitureBehaviour() : nullptr;
    if (!behaviour) return;
    behaviour->FurnitureUpgradeVisible(false);
    behaviour->TouchActive(false);
}
