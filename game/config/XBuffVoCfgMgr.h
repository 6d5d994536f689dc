// The buff table (10012) by buff id.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XBuffVo.h"

class XBuffVoCfgMgr : public CCfg1KeyMgrTemplate<XBuffVoCfgMgr, int32_t, XBuffVo> {};
