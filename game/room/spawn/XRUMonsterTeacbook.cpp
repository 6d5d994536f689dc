/*
 * Treats textbook 0 as no requirement, so such a row passes even without player data.
 */
#include "game/room/spawn/XRUMonsterTeacbook.h"

#include "game/config/XMonsterVo.h"
#include "game/userdata/XMainDataMgr.h"

bool XRUMonsterTeacbook::Execute() {
    if (!MonsterVo) return false;
    if (MonsterVo->Teacbook() == 0) return true;
    XMainUD* ud = XMainDataMgr::MainUD();
    return ud && ud->HasTeacbook(MonsterVo->Teacbook());
}
