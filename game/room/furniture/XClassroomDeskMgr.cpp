/*
 * Keeps two tables by desk type: an array of the current desks and a map of placeholders. Desks
 * come and go through Set and Remove, while a placeholder's state carries on across them. Storing
 * a desk of a wrong type throws, but lookups and removal just find nothing.
 */
#include "game/room/furniture/XClassroomDeskMgr.h"

#include <stdexcept>
#include <string>

void XClassroomDeskMgr::SetClassroomDesk(int type, XClassroomDesk* desk) {
    if (!IsClassroomDeskType(type))
        throw std::runtime_error("classroom desk of type " + std::to_string(type) + ": desk types are 10101-10106");
    // Type 10103 goes to index 2.
    m_ClassroomDesks[static_cast<size_t>(type - CLASSROOMDESK_BASEID)] = desk;
}

XClassroomDesk* XClassroomDeskMgr::GetClassroomDesk(int type) const {
    if (!IsClassroomDeskType(type)) return nullptr;
    return m_ClassroomDesks[static_cast<size_t>(type - CLASSROOMDESK_BASEID)];
}

void XClassroomDeskMgr::RemoveClassroomDesk(int type, const XClassroomDesk* desk) {
    if (!IsClassroomDeskType(type)) return;
    auto& slot = m_ClassroomDesks[static_cast<size_t>(type - CLASSROOMDESK_BASEID)];
    if (slot == desk) slot = nullptr;
}

XClassroomDeskPlaceholder* XClassroomDeskMgr::AddClassroomDeskPlaceholder(int type) {
    // The first access inserts an empty pointer, filled below. The returned address stays valid,
    // since entries are not erased.
    auto& ph = m_ClassroomDeskPlaceholders[type];
    if (!ph) ph = std::make_unique<XClassroomDeskPlaceholder>(type);
    return ph.get();
}

XClassroomDeskPlaceholder* XClassroomDeskMgr::GetClassroomDeskPlaceholder(int type) const {
    auto it = m_ClassroomDeskPlaceholders.find(type);
    return it == m_ClassroomDeskPlaceholders.end() ? nullptr : it->second.get();
}

void XClassroomDeskMgr::ChangeClassroomDeskState(int type, XFurnitureDeskState state) {
    if (XClassroomDeskPlaceholder* ph = GetClassroomDeskPlaceholder(type)) ph->SetState(state);
}

void XClassroomDeskMgr::GetClassroomDeskToCreateMonster(std::vector<int>& list) {
    list.clear();
    for (auto& [type, ph] : m_ClassroomDeskPlaceholders) {
        if (ph->State() != XFurnitureDeskState::Null) continue;
        // Changing the state while collecting keeps a second call from listing the same desk: with
        // 10101 Null and 10102 Sit, the first call gives 10101 and the next gives nothing.
        ph->SetState(XFurnitureDeskState::Create);
        list.push_back(type);
    }
}
