#include "game/room/furniture/XOfficeDesk.h"

#include "engine/core/GameObject.h"
#include "game/room/furniture/XBookRDBehaviour.h"
#include "game/room/furniture/XTeacher.h"

void XOfficeDesk::Init() {
    if (eng::GameObject* go = m_GameObject.Get()) {
        auto displays = go->GetComponentsInChildren<XBookRDBehaviour>(true);
        if (!displays.empty()) m_BookRDBehaviour = displays.front();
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
    if (m_Teacher) m_Teacher->SetTransform(TeacherPosition());
}

void XOfficeDesk::BookRDState(XBookRDType type) {
    m_BookRDType = type;
    if (XBookRDBehaviour* display = m_BookRDBehaviour.Get()) display->SetBookRDState(type);
}

void XOfficeDesk::ClearTeacher() {
    if (m_Teacher) m_Teacher->Destroy();
    m_Teacher.reset();
}
