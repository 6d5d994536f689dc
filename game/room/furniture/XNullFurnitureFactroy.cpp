/*
 * Replaces the piece type and both states, so that entering a state also shows or hides the spot.
 * The start state still comes from the base, so a spot created during renovation begins in the
 * visible one.
 */
#include "game/room/furniture/XNullFurnitureFactroy.h"

#include "game/room/furniture/XNullFurniture.h"
#include "game/room/furniture/XNullFurnitureNormalState.h"
#include "game/room/furniture/XNullFurnitureRenovateState.h"

std::shared_ptr<XFurniture> XNullFurnitureFactroy::createFurniture(const XFurnitureVo& vo) {
    return std::make_shared<XNullFurniture>(vo);
}

std::unique_ptr<XStateBase> XNullFurnitureFactroy::createNormalState() {
    return std::make_unique<XNullFurnitureNormalState>();
}

std::unique_ptr<XStateBase> XNullFurnitureFactroy::createRenovateState() {
    return std::make_unique<XNullFurnitureRenovateState>();
}
