// The teacher table (10004) by id, plus the recruitment pools: teachers per rarity level in file
// order and each level's total weight. Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XTeacherVo.h"

class XTeacherVoCfgMgr : public CCfg1KeyMgrTemplate<XTeacherVoCfgMgr, int32_t, XTeacherVo> {
public:
    static constexpr int TEACHER_LEVEL_NUM = 3;

    bool Init(const VLTextAsset* text) override;

    // The level's teachers in file order; empty for a level the table does not have.
    const std::vector<const XTeacherVo*>& TeacherLevelGroup(int level) const;
    // Sum of the level's weights; 0 outside 0-2.
    float TeacherLevelTotalWeight(int level) const;
    const std::map<int, std::vector<const XTeacherVo*>>& TeacherLevelGroups() const { return m_TeacherLevels; }

private:
    std::map<int, std::vector<const XTeacherVo*>> m_TeacherLevels;
    std::array<float, TEACHER_LEVEL_NUM> m_TeacherLevelTotalWeights{};
};
