// An office desk: seats the teacher doing a textbook research here and shows the research state
// on its display. When an upgraded desk replaces it, the new desk takes over the teacher (whose
// figure stays). The teacher is shared with the game manager. Main thread only.
#pragma once

#include <memory>

#include "game/room/furniture/XNormalFurniture.h"
#include "game/userdata/XBookRDType.h"

class XTeacher;
class XBookRDBehaviour;

class XOfficeDesk : public XNormalFurniture {
public:
    static constexpr float SEAT_OFFSET_Y = 0.25f;

    using XNormalFurniture::XNormalFurniture;
    // Finds the research display (also when inactive) and shows the current state, then the base.
    void Init() override;
    void Destroy() override;

    // Remembers the teacher and moves it to the desk's seat.
    void TeacherSit(std::shared_ptr<XTeacher> teacher);
    void BookRDState(XBookRDType type);
    // Destroys the teacher and forgets it.
    void ClearTeacher();

    XTeacher* Teacher() const { return m_Teacher.get(); }
    XBookRDBehaviour* BookRDBehaviour() const { return m_BookRDBehaviour.Get(); }
    XBookRDType BookRDType() const { return m_BookRDType; }
    eng::Vec3 TeacherPosition() const { return m_Position + m_Offset; }

private:
    void ShowTeacherWork();
    std::shared_ptr<XTeacher> m_Teacher;
    eng::Ref<XBookRDBehaviour> m_BookRDBehaviour;
    XBookRDType m_BookRDType = XBookRDType::None;
    eng::Vec3 m_Offset{0.0f, SEAT_OFFSET_Y, 0.0f};
};
