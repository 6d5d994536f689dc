// The textbook table (10006) by textbook id.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XTeacbookVo.h"

class XTeacbookVoCfgMgr : public CCfg1KeyMgrTemplate<XTeacbookVoCfgMgr, int32_t, XTeacbookVo> {};
