// The token table (10003) by token id.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XTokenVo.h"

class XTokenVoCfgMgr : public CCfg1KeyMgrTemplate<XTokenVoCfgMgr, int32_t, XTokenVo> {};
