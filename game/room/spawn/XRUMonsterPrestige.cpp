/*
 * Compares the player's prestige with the row's; a missing row or player fails.
 */
#include "game/room/spawn/XRUMonsterPrestige.h"

#include "game/config/XMonsterVo.h"
#include "game/userdata/XMainDataMgr.h"

bool XRUMonsterPrestige::Execute() {
    XMainUD* ud = XMainDataMgr::MainUD();
    return MonsterVo && ud && ud->Prestige() >= MonsterVo->Prestige();
}
