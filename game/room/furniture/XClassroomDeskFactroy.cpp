/*
 * Builds a classroom desk and then connects it: the desk is registered, its type's placeholder is
 * fetched, and the placeholder's state decides how a monster already assigned to that type is
 * passed on.
 */
#include "game/room/furniture/XClassroomDeskFactroy.h"

#include "game/config/XFurnitureVo.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XClassroomDeskMgr.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XRoomCharacterMgr.h"

std::shared_ptr<XFurniture> XClassroomDeskFactroy::createFurniture(const XFurnitureVo& vo) {
    return std::make_shared<XClassroomDesk>(vo);
}

void XClassroomDeskFactroy::initOther(const XFurnitureVo& vo, XFurniture& piece) {
    // Valid because createFurniture makes nothing but XClassroomDesk.
    auto& desk = static_cast<XClassroomDesk&>(piece);
    XClassroomDeskMgr* mgr = XGameManager::SP()->ClassroomDeskMgr();
    // Overwrites the replaced desk's entry, so that desk's later removal no longer matches and
    // leaves this one registered.
    mgr->SetClassroomDesk(vo.Type(), &desk);
    XClassroomDeskPlaceholder* ph = mgr->AddClassroomDeskPlaceholder(vo.Type());
    XRoomCharacterMgr* characters = XGameManager::SP()->RoomCharacterMgr();
    XMonster* monster = characters ? characters->GetDeskMonster(vo.Type()) : nullptr;
    // A new desk without a monster is finished here.
    if (!monster) return;
    if (ph->State() == XFurnitureDeskState::Sit) {
        desk.MonsterSit(monster);
    } else if (ph->State() == XFurnitureDeskState::Moving) {
        // It keeps walking to the same seat, now this desk's.
        monster->ClassroomDesk(&desk);
    }
}
