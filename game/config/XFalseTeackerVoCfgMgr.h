// The collection-only teacher table (11004) by id; it never takes part in any rule.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XTeacherVo.h"

class XFalseTeackerVoCfgMgr : public CCfg1KeyMgrTemplate<XFalseTeackerVoCfgMgr, int32_t, XTeacherVo> {};
