// The material table (10005) by material id.
// Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XMaterialVo.h"

class XMaterialVoCfgMgr : public CCfg1KeyMgrTemplate<XMaterialVoCfgMgr, int32_t, XMaterialVo> {};
