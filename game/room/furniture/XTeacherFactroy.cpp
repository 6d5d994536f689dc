/*
 * Turns a table row into a teacher, seats it at its desk, shows the research state there and then
 * registers it. If the desk is not found, the seating is skipped but the teacher is still
 * registered and returned.
 */
#include "game/room/furniture/XTeacherFactroy.h"

#include "engine/core/Error.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XOfficeDesk.h"
#include "game/room/furniture/XTeacher.h"

std::shared_ptr<XTeacher> XTeacherFactroy::Create(int teacherID, int officeDeskType, XBookRDType type) {
    const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(teacherID);
    if (!vo) {
        return eng::FailSoft(nullptr, "room: teacher {} for office desk {} is not in the teacher table", teacherID,
                             officeDeskType);
    }
    // Throws when the row's asset is not a template; at that point neither the desk nor the
    // manager has been touched.
    auto teacher = std::make_shared<XTeacher>(*vo);
    if (XOfficeDesk* desk = XGameManager::SP()->GetOfficeDesk(officeDeskType)) {
        desk->TeacherSit(teacher);
        desk->BookRDState(type);
    }
    XGameManager::SP()->AddTeacher(officeDeskType, teacher);
    return teacher;
}
