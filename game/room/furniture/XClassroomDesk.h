// A classroom desk: seats one monster, shows the book beside it and makes the book run faster on
// each tap. Registered with the desk manager by its factory; when an upgraded desk replaces it,
// the new desk takes over the seated monster. The monster is not owned. Main thread only.
#pragma once

#include "game/room/furniture/XNormalFurniture.h"

class XMonster;
class XRoomBookBehaviour;

class XClassroomDesk : public XNormalFurniture {
public:
    static constexpr float SEAT_OFFSET_Y = 0.12f;

    using XNormalFurniture::XNormalFurniture;
    // Finds the book (also when inactive) and re-seats a monster taken over, then the base Init.
    void Init() override;
    void Destroy() override;

    // Remembers the monster, sets its desk to this one, shows the book and moves it to the seat.
    void MonsterSit(XMonster* monster);
    // Forgets the monster and hides the book.
    void MosterLive();
    void FastBook();

    XMonster* Monster() const { return m_Monster; }
    XRoomBookBehaviour* RoomBookBehaviour() const { return m_BookBehaviour.Get(); }
    eng::Vec3 MonsterPosition() const { return m_Position + m_Offset; }

private:
    void sit();

    XMonster* m_Monster = nullptr;
    eng::Ref<XRoomBookBehaviour> m_BookBehaviour;
    eng::Vec3 m_Offset{0.0f, SEAT_OFFSET_Y, 0.0f};
};
