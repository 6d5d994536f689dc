/*
 * Keeps live monsters in one list and removed ones in another, with a desk table of non-owning
 * pointers beside them. A removed monster's memory lasts until the next Add, Purge or Clear.
 */
#include "game/room/monster/XRoomCharacterMgr.h"

#include <algorithm>

#include "game/room/monster/XMonster.h"

XRoomCharacterMgr::XRoomCharacterMgr() = default;

XRoomCharacterMgr::~XRoomCharacterMgr() { Clear(); }

void XRoomCharacterMgr::SetDeskMonster(int32_t classroomDeskType, XMonster* monster) {
    // Desk 10103 gives index 2; 10107 gives 6, which is out of range and ignored.
    const int32_t i = classroomDeskType - CLASSROOMDESK_BASEID;
    if (i < 0 || i >= DESK_COUNT) return;
    m_DeskMonsters[static_cast<size_t>(i)] = monster;
}

XMonster* XRoomCharacterMgr::GetDeskMonster(int32_t classroomDeskType) const {
    const int32_t i = classroomDeskType - CLASSROOMDESK_BASEID;
    if (i < 0 || i >= DESK_COUNT) return nullptr;
    return m_DeskMonsters[static_cast<size_t>(i)];
}

XMonster* XRoomCharacterMgr::Add(std::unique_ptr<XMonster> monster) {
    // Frees earlier removals, so Add must not be called from inside a removed monster's own
    // callback.
    Purge();
    m_Monsters.push_back(std::move(monster));
    return m_Monsters.back().get();
}

void XRoomCharacterMgr::Remove(XMonster* monster) {
    if (!monster) return;
    auto it = std::find_if(m_Monsters.begin(), m_Monsters.end(), [monster](const auto& m) { return m.get() == monster; });
    if (it == m_Monsters.end()) return;
    // Clears only slots that still point at this monster, so a successor at the desk keeps its
    // entry.
    for (auto& slot : m_DeskMonsters) {
        if (slot == monster) slot = nullptr;
    }
    monster->Destroy();
    m_Removed.push_back(std::move(*it));
    m_Monsters.erase(it);
}

void XRoomCharacterMgr::Clear() {
    m_DeskMonsters.fill(nullptr);
    // Moved out first: destroying a monster must not find itself half-removed in the list.
    auto monsters = std::move(m_Monsters);
    m_Monsters.clear();
    for (auto& m : monsters) m->Destroy();
    monsters.clear();
    m_Removed.clear();
}

void XRoomCharacterMgr::Purge() { m_Removed.clear(); }
