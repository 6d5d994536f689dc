// The six classroom desks (type t at index t - 10101) and one placeholder per desk type whose
// state tells the monster spawner which desks are free. Desks are owned by the game manager's
// furniture map; placeholders are owned here and never removed. Owned by the game manager; main
// thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "game/room/furniture/XClassroomDeskPlaceholder.h"

class XClassroomDesk;

class XClassroomDeskMgr {
public:
    static constexpr int CLASSROOMDESK_BASEID = 10101;
    static constexpr int CLASSROOMDESK_NUM = 6;

    static bool IsClassroomDeskType(int type) {
        return type >= CLASSROOMDESK_BASEID && type < CLASSROOMDESK_BASEID + CLASSROOMDESK_NUM;
    }

    // A type outside 10101-10106 is a content error (throws).
    void SetClassroomDesk(int type, XClassroomDesk* desk);
    // Null for a type outside the range or a desk not yet placed.
    XClassroomDesk* GetClassroomDesk(int type) const;
    // Forgets the desk only if it is still the one stored (a replaced desk leaves its successor).
    void RemoveClassroomDesk(int type, const XClassroomDesk* desk);
    // The existing placeholder, or a new one in state Null.
    XClassroomDeskPlaceholder* AddClassroomDeskPlaceholder(int type);
    XClassroomDeskPlaceholder* GetClassroomDeskPlaceholder(int type) const;
    // Ignored for a type without placeholder.
    void ChangeClassroomDeskState(int type, XFurnitureDeskState state);
    // Reserves every free desk (Null -> Create), in ascending type order, and lists their types
    // in `list` (cleared first).
    void GetClassroomDeskToCreateMonster(std::vector<int>& list);
    const std::array<XClassroomDesk*, CLASSROOMDESK_NUM>& ClassroomDesks() const { return m_ClassroomDesks; }
    const std::map<int, std::unique_ptr<XClassroomDeskPlaceholder>>& Placeholders() const {
        return m_ClassroomDeskPlaceholders;
    }

private:
    std::array<XClassroomDesk*, CLASSROOMDESK_NUM> m_ClassroomDesks{};
    std::map<int, std::unique_ptr<XClassroomDeskPlaceholder>> m_ClassroomDeskPlaceholders;
};
