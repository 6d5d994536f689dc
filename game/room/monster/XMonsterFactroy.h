// Makes the room's monsters: seated ones for the saved seats at start, walking ones for the
// spawner. Each monster gets its machine, skills, data holder and desk links and is handed to the
// game manager's XRoomCharacterMgr, which owns it. Init installs the monster figure decorator
// and the classroom seat source of the classroom-wide skill. Main thread only.
#pragma once

#include <cstdint>

#include "game/room/monster/XMonsterFactroyVo.h"

class XMonster;
class XMonsterVo;

class XMonsterFactroy {
public:
    // Once at start-up (after XFigurePrefabs exists, before any monster figure is built).
    static void Init();

    // A monster id the monster table lacks throws std::invalid_argument before anything is
    // placed in the room tables.
    static XMonster* CreateSitMonster(int32_t monsterID, int32_t classroomDeskType);
    static XMonster* CreateSitMonster(const XMonsterVo* vo, int32_t classroomDeskType);
    static XMonster* CreateWalkMonster(int32_t monsterID, int32_t classroomDeskType);
    static XMonster* CreateMonster(const XMonsterFactroyVo& vo);
};
