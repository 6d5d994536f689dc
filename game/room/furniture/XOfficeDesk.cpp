/*
 * Keeps a desk's teacher and research display in line with one stored research state. BookRDState
 * stores the state and passes it to both, and TeacherSit applies the stored state to a teacher who
 * arrives later, so the two calls work in either order. The display is found only in Init, which
 * shows whatever was stored before.
 */
#include "game/room/furniture/XOfficeDesk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/config/XFurnitureVo.h"
#include "game/room/furniture/XBookRDBehaviour.h"
#include "game/room/furniture/XTeacher.h"
#include "game/room/furniture/XTeacherBehaviour.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XDefine.h"

void XOfficeDesk::Init() {
    if (eng::GameObject* go = m_GameObject.Get()) {
        auto displays = go->GetComponentsInChildren<XBookRDBehaviour>(true);
        if (!displays.empty()) m_BookRDBehaviour = displays.front();
    }
    if (XBookRDBehaviour* display = m_BookRDBehaviour.Get()) {
        // The time left of this desk's running research, read from the saved record when shown.
        const int type = m_Vo ? m_Vo->Type() : 0;
        // The callback captures the slot type, not the desk, and looks the record up on each call.
        // It returns -1 when no research runs. Were BookRDTime 100, a start 30 ago would give 70,
        // and one 130 ago gives 0 instead of -30, so a finished research is not mistaken for none.
        display->SetTimeLeft([type]() -> int64_t {
            const XMainUD* main = XMainDataMgr::MainUD();
            const auto rd = main ? main->GetBookRDPo(type) : nullptr;
            if (!rd || rd->RDTime() <= 0) return -1;
            return std::max<int64_t>(XDefine::BookRDTime - (XUserDataHooks::Now() - rd->RDTime()), 0);
        });
    }
    BookRDState(m_BookRDType);
    XNormalFurniture::Init();
}

void XOfficeDesk::Destroy() {
    // The teacher's figure stays: the next office desk of this type takes it over.
    m_Teacher.reset();
    XNormalFurniture::Destroy();
}

void XOfficeDesk::TeacherSit(std::shared_ptr<XTeacher> teacher) {
    m_Teacher = std::move(teacher);
    // The seat is derived from the desk's position, so the desk must be placed first: a desk at
    // height 1.0 seats the teacher at 1.25.
    if (m_Teacher) m_Teacher->SetTransform(TeacherPosition());
    ShowTeacherWork();
}

void XOfficeDesk::ShowTeacherWork() {
    if (!m_Teacher) return;
    // Dev is the one state in which the teacher works; the others, None included, stop the work.
    if (XTeacherBehaviour* b = m_Teacher->TeacherBehaviour()) b->SetWorking(m_BookRDType == XBookRDType::Dev);
}

void XOfficeDesk::BookRDState(XBookRDType type) {
    m_BookRDType = type;
    if (XBookRDBehaviour* display = m_BookRDBehaviour.Get()) display->SetBookRDState(type);
    ShowTeacherWork();
}

void XOfficeDesk::ClearTeacher() {
    // Unlike Destroy, this ends the teacher itself and not just the desk's hold on it.
    if (m_Teacher) m_Teacher->Destroy();
    m_Teacher.reset();
}
