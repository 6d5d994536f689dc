/*
 * Rejects a row whose Task() is set, or no row.
 */
#include "game/room/spawn/XRUMonsterTask.h"

#include "game/config/XMonsterVo.h"

bool XRUMonsterTask::Execute() { return MonsterVo && !MonsterVo->Task(); }
