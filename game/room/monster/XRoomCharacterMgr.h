// The monsters of the room: it owns every live monster (walking in, seated or walking out) and
// keeps the desk-to-monster table (desk type t at index t - 10101). Created by the game manager;
// its monsters live in the room scene, so Clear() drops them when the room starts again.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class XMonster;

class XRoomCharacterMgr {
public:
    static constexpr int32_t CLASSROOMDESK_BASEID = 10101;
    static constexpr int DESK_COUNT = 6;

    XRoomCharacterMgr();
    ~XRoomCharacterMgr();
    XRoomCharacterMgr(const XRoomCharacterMgr&) = delete;
    XRoomCharacterMgr& operator=(const XRoomCharacterMgr&) = delete;

    // A desk type outside 10101-10106 is ignored (set) or gives null (get).
    void SetDeskMonster(int32_t classroomDeskType, XMonster* monster);
    XMonster* GetDeskMonster(int32_t classroomDeskType) const;

    // Takes ownership of a newly made monster.
    XMonster* Add(std::unique_ptr<XMonster> monster);
    // Destroys the monster (if not yet) and frees it; its desk entry is cleared when it is still
    // the desk's monster. Deletion waits for the next Add/Purge, so a monster may remove itself
    // from inside its own callbacks.
    void Remove(XMonster* monster);
    // Destroys every monster and empties the table (a new room scene starts).
    void Clear();
    // Frees monsters removed earlier.
    void Purge();

    const std::vector<std::unique_ptr<XMonster>>& Monsters() const { return m_Monsters; }
    size_t MonsterCount() const { return m_Monsters.size(); }

private:
    std::array<XMonster*, DESK_COUNT> m_DeskMonsters{};
    std::vector<std::unique_ptr<XMonster>> m_Monsters;
    std::vector<std::unique_ptr<XMonster>> m_Removed;
};
