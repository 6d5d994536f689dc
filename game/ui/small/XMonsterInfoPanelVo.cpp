/*
 * Builds the show argument from the config tables and the player's data. Gold, Like and Talent
 * keep their defaults here.
 */
#include "game/ui/small/XMonsterInfoPanelVo.h"

#include "engine/core/Error.h"
#include "game/config/XFalseMonsterVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/userdata/XMainDataMgr.h"

std::shared_ptr<XMonsterInfoPanelVo> XMonsterInfoPanelVo::Create(int32_t id) {
    const XMonsterVo* vo = XMonsterVoCfgMgr::SP()->GetConfig(id);
    if (!vo) vo = XFalseMonsterVoCfgMgr::SP()->GetConfig(id);
    if (!vo) {
        return eng::FailSoft(nullptr, "monster info: monster {} is in neither monster table", id);
    }
    auto info = std::make_shared<XMonsterInfoPanelVo>();
    info->MonsterVo = vo;
    // Without a player record the monster counts as not met.
    if (XMainUD* ud = XMainDataMgr::MainUD()) info->Own = ud->HasMonster(id);
    if (XMainDataMgr::Exists())
        for (int32_t token : vo->Token())
            if (XMainDataMgr::SP()->HasToken(token)) info->tokens.insert(token);
    return info;
}
