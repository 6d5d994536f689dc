// The furniture table (10002) by id, plus every row grouped by the room slot it fits, in file
// order. Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include <map>
#include <vector>

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XFurnitureVo.h"

class XFurnitureVoCfgMgr : public CCfg1KeyMgrTemplate<XFurnitureVoCfgMgr, int32_t, XFurnitureVo> {
public:
    bool Init(const VLTextAsset* text) override;

    // The slot's furniture in file order (a row with a duplicated id included); empty when the
    // table has no row for the slot.
    const std::vector<const XFurnitureVo*>& GetGroup(int furnitureType) const;
    const std::map<int, std::vector<const XFurnitureVo*>>& TypeGroups() const { return m_TypeGroups; }

private:
    std::map<int, std::vector<const XFurnitureVo*>> m_TypeGroups;
};
