#include "game/config/XMonsterVoCfgMgr.h"

#include "engine/core/Error.h"

bool XMonsterVoCfgMgr::Init(const VLTextAsset* text) {
    if (!text) {
        VLCfgLog::TextNull(VLCfgLog::TypeName<XMonsterVoCfgMgr>());
        return false;
    }
    auto rows = VLTableParser::Parse<XMonsterVo>(*text);
    if (!rows) return false;
    // A repeated Init starts every index afresh, so groups and totals never count a row twice.
    m_ItemTable.clear();
    m_SpawnLevels.clear();
    m_SpawnLevelTotalWeights.fill(0.0f);
    for (auto& row : *rows) {
        const XMonsterVo& vo = *row.vo;
        if (m_ItemTable.count(vo.ID())) {
            VLCfgLog::MultiKeyNoName(vo.ID());
            continue;
        }
        // Levels outside the three pools have no total weight to join; such a row is refused.
        if (vo.SpawnLevel() < 0 || vo.SpawnLevel() >= SPAWN_LEVEL_NUM) {
            eng::ErrorLog("[{}] row {}: spawnLevel {} of monster {} is not 0, 1 or 2, row skipped", text->Name(),
                          row.row, vo.SpawnLevel(), vo.ID());
            continue;
        }
        const XMonsterVo* kept = Keep(std::move(row.vo));
        m_ItemTable.emplace(kept->ID(), kept);
        m_SpawnLevels[kept->SpawnLevel()].push_back(kept);
        m_SpawnLevelTotalWeights[kept->SpawnLevel()] += static_cast<float>(kept->Weight());
    }
    return true;
}

const std::vector<const XMonsterVo*>& XMonsterVoCfgMgr::SpawnLevelGroup(int spawnLevel) const {
    static const std::vector<const XMonsterVo*> EMPTY;
    auto it = m_SpawnLevels.find(spawnLevel);
    return it == m_SpawnLevels.end() ? EMPTY : it->second;
}

float XMonsterVoCfgMgr::SpawnLevelTotalWeight(int spawnLevel) const {
    return spawnLevel >= 0 && spawnLevel < SPAWN_LEVEL_NUM ? m_SpawnLevelTotalWeights[spawnLevel] : 0.0f;
}
