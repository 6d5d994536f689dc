// The help text table (10014) by id.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XHelperVo.h"

class XHelperVoCfgMgr : public CCfg1KeyMgrTemplate<XHelperVoCfgMgr, int32_t, XHelperVo> {};
