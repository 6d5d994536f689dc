/*
 * Loads the furniture rows once and indexes them twice, by id and by slot type. Both indexes point
 * to the same kept rows, so they must be cleared and filled together.
 */
#include "game/config/XFurnitureVoCfgMgr.h"

bool XFurnitureVoCfgMgr::Init(const VLTextAsset* text) {
    if (!text) {
        VLCfgLog::TextNull(VLCfgLog::TypeName<XFurnitureVoCfgMgr>());
        return false;
    }
    auto rows = VLTableParser::Parse<XFurnitureVo>(*text);
    // Leaves before the clears, so a failed parse keeps whatever was loaded earlier.
    if (!rows) return false;
    m_ItemTable.clear();
    m_TypeGroups.clear();
    for (auto& row : *rows) {
        const XFurnitureVo* kept = Keep(std::move(row.vo));
        // The first row with an id wins: if two rows have id 5, the lookup by id gives the first
        // and GetGroup lists both.
        if (m_ItemTable.count(kept->ID()))
            VLCfgLog::MultiKeyNoName(kept->ID());
        else
            m_ItemTable.emplace(kept->ID(), kept);
        // The slot lists show every row, even one whose id was taken already.
        m_TypeGroups[kept->Type()].push_back(kept);
    }
    return true;
}

const std::vector<const XFurnitureVo*>& XFurnitureVoCfgMgr::GetGroup(int furnitureType) const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<const XFurnitureVo*> EMPTY;
    auto it = m_TypeGroups.find(furnitureType);
    return it == m_TypeGroups.end() ? EMPTY : it->second;
}
