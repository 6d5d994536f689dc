// Factory 1: classroom desks. Its set-up registers the desk with the desk manager, makes sure the
// desk type has its placeholder and hands the new desk the monster of the desk it replaces.
// Owned by XFurnitureFactroy's table; main thread only.
#pragma once

#include "game/room/furniture/XFurnitureFactroyBase.h"

class XClassroomDeskFactroy : public XFurnitureFactroyBase {
protected:
    std::shared_ptr<XFurniture> createFurniture(const XFurnitureVo& vo) override;
    void initOther(const XFurnitureVo& vo, XFurniture& piece) override;
};
