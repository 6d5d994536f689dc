// The work task table (10010) by id, plus the tasks of each level group in file order and the
// number of levels. Singleton; loaded once at start-up, read-only afterwards. Main thread.
#pragma once

#include <map>
#include <vector>

#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "game/config/XWorkTaskVo.h"

class XWorkTaskVoCfgMgr : public CCfg1KeyMgrTemplate<XWorkTaskVoCfgMgr, int32_t, XWorkTaskVo> {
public:
    bool Init(const VLTextAsset* text) override;

    // The level's tasks in file order; empty for a level the table does not have.
    const std::vector<const XWorkTaskVo*>& WorkTaskLevelGroup(int level) const;
    // Number of distinct levels; levels run from 0 to this minus 1.
    int WorkTaskLevel() const { return m_WorkTaskLevel; }

private:
    std::map<int, std::vector<const XWorkTaskVo*>> m_LevelGroups;
    int m_WorkTaskLevel = 0;
};
