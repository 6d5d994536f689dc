// The market offer table (10009) in file order, and the sum of all offer weights that the market
// draw uses. Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include <cstdint>

#include "framework/config/CCfgListMgrTemplate.h"
#include "game/config/XMarketVo.h"

class XMarketVoCfgMgr : public CCfgListMgrTemplate<XMarketVoCfgMgr, XMarketVo> {
public:
    XMarketVoCfgMgr() { s_TotalWeight = 0; }

    bool Init(const VLTextAsset* text) override;

    static int32_t TotalWeight() { return s_TotalWeight; }

private:
    static inline int32_t s_TotalWeight = 0;
};
