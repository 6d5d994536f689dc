// The seat of one classroom desk type as the spawner sees it. It outlives the desk pieces of its
// type (an upgraded desk keeps the placeholder). Owned by XClassroomDeskMgr; main thread only.
#pragma once

#include "game/room/furniture/XFurnitureDeskState.h"

class XClassroomDeskPlaceholder {
public:
    explicit XClassroomDeskPlaceholder(int classroomDeskType) : m_ClassroomDeskType(classroomDeskType) {}
    int ClassroomDeskType() const { return m_ClassroomDeskType; }
    XFurnitureDeskState State() const { return m_State; }
    void SetState(XFurnitureDeskState state) { m_State = state; }

private:
    int m_ClassroomDeskType;
    XFurnitureDeskState m_State = XFurnitureDeskState::Null;
};
