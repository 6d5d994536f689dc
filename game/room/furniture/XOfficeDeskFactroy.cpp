/*
 * Carries a running research over to a newly built office desk. Record and teacher are both looked
 * up by slot type, so a replacement desk in the same slot finds those of its predecessor.
 */
#include "game/room/furniture/XOfficeDeskFactroy.h"

#include "game/config/XFurnitureVo.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XOfficeDesk.h"
#include "game/room/furniture/XOfficeDeskNormalState.h"
#include "game/room/furniture/XOfficeDeskRenovateState.h"
#include "game/userdata/XMainDataMgr.h"

std::shared_ptr<XFurniture> XOfficeDeskFactroy::createFurniture(const XFurnitureVo& vo) {
    return std::make_shared<XOfficeDesk>(vo);
}

void XOfficeDeskFactroy::initOther(const XFurnitureVo& vo, XFurniture& piece) {
    // The cast relies on createFurniture above returning an XOfficeDesk; an override must keep to
    // that.
    auto& desk = static_cast<XOfficeDesk&>(piece);
    XMainUD* main = XMainDataMgr::MainUD();
    if (!main) return;
    auto record = main->GetBookRDPo(vo.Type());
    std::shared_ptr<XTeacher> teacher = XGameManager::SP()->GetTeacherShared(vo.Type());
    // Both are needed: if either is missing, the desk keeps the state None and an empty seat.
    if (!record || !teacher) return;
    // The state is set first, so TeacherSit can apply it to the teacher at once. The display
    // follows when Create calls Init.
    desk.BookRDState(static_cast<XBookRDType>(record->RDType()));
    desk.TeacherSit(std::move(teacher));
}

std::unique_ptr<XStateBase> XOfficeDeskFactroy::createNormalState() {
    return std::make_unique<XOfficeDeskNormalState>();
}

std::unique_ptr<XStateBase> XOfficeDeskFactroy::createRenovateState() {
    return std::make_unique<XOfficeDeskRenovateState>();
}
