// Factory 0: empty furniture spots, seen only in renovation mode. Owned by XFurnitureFactroy's
// table; main thread only.
#pragma once

#include "game/room/furniture/XFurnitureFactroyBase.h"

class XNullFurnitureFactroy : public XFurnitureFactroyBase {
protected:
    std::shared_ptr<XFurniture> createFurniture(const XFurnitureVo& vo) override;
    std::unique_ptr<XStateBase> createNormalState() override;
    std::unique_ptr<XStateBase> createRenovateState() override;
};
