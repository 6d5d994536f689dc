#include "game/room/furniture/XClassroomDeskFactroy.h"

#include "game/config/XFurnitureVo.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XClassroomDeskMgr.h"

std::shared_ptr<XFurniture> XClassroomDeskFactroy::createFurniture(const XFurnitureVo& vo) {
    return std::make_shared<XClassroomDesk>(vo);
}

void XClassroomDeskFactroy::initOther(const XFurnitureVo& vo, XFurniture& piece) {
    auto& desk = static_cast<XClassroomDesk&>(piece);
    XClassroomDeskMgr* mgr = XGameManager::SP()->ClassroomDeskMgr();
    mgr->SetClassroomDesk(vo.Type(), &desk);
    XClassroomDeskPlaceholder* ph = mgr->AddClassroomDeskPlaceholder(vo.Type());
    // MONSTER-LINK: Sit -> the seated monster sits on the new desk; Moving -> the walking
    // monster's desk becomes the new one.
    (void)ph;
}
