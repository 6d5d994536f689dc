// The monster table (10001) by id, plus the arrival pools: monsters per spawn level in file order
// and each level's total weight. Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XMonsterVo.h"

class XMonsterVoCfgMgr : public CCfg1KeyMgrTemplate<XMonsterVoCfgMgr, int32_t, XMonsterVo> {
public:
    static constexpr int SPAWN_LEVEL_NUM = 3;

    bool Init(const VLTextAsset* text) override;

    // The level's monsters in file order; empty for a level the table does not have.
    const std::vector<const XMonsterVo*>& SpawnLevelGroup(int spawnLevel) const;
    // Sum of the level's weights; 0 outside 0-2.
    float SpawnLevelTotalWeight(int spawnLevel) const;
    const std::map<int, std::vector<const XMonsterVo*>>& SpawnLevelGroups() const { return m_SpawnLevels; }

private:
    std::map<int, std::vector<const XMonsterVo*>> m_SpawnLevels;
    std::array<float, SPAWN_LEVEL_NUM> m_SpawnLevelTotalWeights{};
};
