/*
 * Stops at the first token the player lacks; with no row, tokens or player data it fails.
 */
#include "game/room/spawn/XRUMonsterToken.h"

#include "game/config/XMonsterVo.h"
#include "game/userdata/XMainDataMgr.h"

bool XRUMonsterToken::Execute() {
    if (!MonsterVo || MonsterVo->Token().empty() || !XMainDataMgr::Exists()) return false;
    for (int32_t token : MonsterVo->Token()) {
        if (!XMainDataMgr::SP()->HasToken(token)) return true;
    }
    return false;
}
