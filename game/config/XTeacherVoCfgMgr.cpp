/*
 * Loads teacher rows into an id map, per-level groups and per-level weight totals, which the two
 * lookups then read. Init must run first; before it the groups are empty and the totals are 0.
 */
#include "game/config/XTeacherVoCfgMgr.h"

#include "engine/core/Error.h"

bool XTeacherVoCfgMgr::Init(const VLTextAsset* text) {
    if (!text) {
        return eng::FailSoft(false, "Failed to init, text is null");
    }
    // A filled table is kept and a second Init refused, so no weight is added twice.
    if (!m_ItemTable.empty()) {
        VLCfgLog::AlreadyInited(text->Name());
        return false;
    }
    auto rows = VLTableParser::Parse<XTeacherVo>(*text);
    if (!rows) return false;
    for (auto& row : *rows) {
        const XTeacherVo& vo = *row.vo;
        // The first row with an id wins; a later one reaches neither groups nor totals.
        if (m_ItemTable.count(vo.ID())) {
            VLCfgLog::MultiKey(text->Name(), vo.ID());
            continue;
        }
        // Levels outside the three pools have no total weight to join; such a row is refused.
        if (vo.Level() < 0 || vo.Level() >= TEACHER_LEVEL_NUM) {
            eng::ErrorLog("[{}] row {}: level {} of teacher {} is not 0, 1 or 2, row skipped", text->Name(), row.row,
                          vo.Level(), vo.ID());
            continue;
        }
        // Ownership moves to Keep here, so the indexes store the pointer it returns.
        const XTeacherVo* kept = Keep(std::move(row.vo));
        m_ItemTable.emplace(kept->ID(), kept);
        m_TeacherLevels[kept->Level()].push_back(kept);
        // Two level 1 teachers weighing 30 and 20 make that total 50.
        m_TeacherLevelTotalWeights[kept->Level()] += static_cast<float>(kept->Weight());
    }
    return true;
}

const std::vector<const XTeacherVo*>& XTeacherVoCfgMgr::TeacherLevelGroup(int level) const {
    // Static, so a reference to it can be returned for an absent level.
    static const std::vector<const XTeacherVo*> EMPTY;
    auto it = m_TeacherLevels.find(level);
    return it == m_TeacherLevels.end() ? EMPTY : it->second;
}

float XTeacherVoCfgMgr::TeacherLevelTotalWeight(int level) const {
    return level >= 0 && level < TEACHER_LEVEL_NUM ? m_TeacherLevelTotalWeights[level] : 0.0f;
}
