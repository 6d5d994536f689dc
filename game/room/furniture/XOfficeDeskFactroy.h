// Factory 4: office desks. Its set-up hands the new desk the teacher and research state of the
// desk it replaces. Owned by XFurnitureFactroy's table; main thread only.
#pragma once

#include "game/room/furniture/XFurnitureFactroyBase.h"

class XOfficeDeskFactroy : public XFurnitureFactroyBase {
protected:
    std::shared_ptr<XFurniture> createFurniture(const XFurnitureVo& vo) override;
    void initOther(const XFurnitureVo& vo, XFurniture& piece) override;
    std::unique_ptr<XStateBase> createNormalState() override;
    std::unique_ptr<XStateBase> createRenovateState() override;
};
