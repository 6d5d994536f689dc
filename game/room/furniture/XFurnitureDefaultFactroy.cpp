/*
 * Supplies a plain XNormalFurniture for the row and leaves placing, states and initialisation to
 * the base's Create.
 */
#include "game/room/furniture/XFurnitureDefaultFactroy.h"

#include "game/room/furniture/XNormalFurniture.h"

std::shared_ptr<XFurniture> XFurnitureDefaultFactroy::createFurniture(const XFurnitureVo& vo) {
    return std::make_shared<XNormalFurniture>(vo);
}
