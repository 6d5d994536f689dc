// The skill table (10011) by skill id.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XSkillVo.h"

class XSkillVoCfgMgr : public CCfg1KeyMgrTemplate<XSkillVoCfgMgr, int32_t, XSkillVo> {};
