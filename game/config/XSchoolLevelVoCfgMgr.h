// The school level table (10015) by level.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfgListMgrTemplate.h"
#include "game/config/XSchoolLevelVo.h"

class XSchoolLevelVoCfgMgr : public CCfgListMgrTemplate<XSchoolLevelVoCfgMgr, XSchoolLevelVo> {};
