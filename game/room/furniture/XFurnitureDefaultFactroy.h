// Factory 2: ordinary furniture that only follows the room mode. Owned by XFurnitureFactroy's
// table; main thread only.
#pragma once

#include "game/room/furniture/XFurnitureFactroyBase.h"

class XFurnitureDefaultFactroy : public XFurnitureFactroyBase {
protected:
    std::shared_ptr<XFurniture> createFurniture(const XFurnitureVo& vo) override;
};
