// The tutorial step table (10013), grouped by step group and keyed by step id.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfg2KeyMgrTemplate.h"
#include "game/config/XGuideVo.h"

class XGuideVoCfgMgr : public CCfg2KeyMgrTemplate<XGuideVoCfgMgr, int32_t, int32_t, XGuideVo> {};
