// The collection-only monster table (11001) by id; it never takes part in any rule.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XMonsterVo.h"

class XFalseMonsterVoCfgMgr : public CCfg1KeyMgrTemplate<XFalseMonsterVoCfgMgr, int32_t, XMonsterVo> {};
