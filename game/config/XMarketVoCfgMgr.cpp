#include "game/config/XMarketVoCfgMgr.h"

bool XMarketVoCfgMgr::Init(const VLTextAsset* text) {
    // Only a load that took rows adds weights: a refused second Init must not count them twice.
    if (!CCfgListMgrTemplate::Init(text)) return true;
    for (const XMarketVo* vo : m_ItemTable) s_TotalWeight += vo->Weight();
    return true;
}
