// The market slot table (10008) by slot index.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfgListMgrTemplate.h"
#include "game/config/XMarketSlotVo.h"

class XMarketSlotVoCfgMgr : public CCfgListMgrTemplate<XMarketSlotVoCfgMgr, XMarketSlotVo> {};
