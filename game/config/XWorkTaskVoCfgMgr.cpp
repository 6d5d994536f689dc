/*
 * Indexes the parsed rows twice over the same row objects: by id, and by level in the order they
 * are read. Init fills both in one pass and counts a level when its first row appears, so the
 * group lookup only has to read.
 */
#include "game/config/XWorkTaskVoCfgMgr.h"

#include "engine/core/Error.h"

bool XWorkTaskVoCfgMgr::Init(const VLTextAsset* text) {
    if (!text) {
        return eng::FailSoft(false, "Failed to init, text is null");
    }
    if (!m_ItemTable.empty()) {
        VLCfgLog::AlreadyInited(text->Name());
        return false;
    }
    auto rows = VLTableParser::Parse<XWorkTaskVo>(*text);
    if (!rows) return false;
    for (auto& row : *rows) {
        // The first row with an id wins. A repeat is skipped before it can reach a level group or
        // raise the level count.
        if (m_ItemTable.count(row.vo->ID())) {
            VLCfgLog::MultiKey(text->Name(), row.vo->ID());
            continue;
        }
        // Ownership moves to Keep here, so the id and level are read from kept afterwards, not
        // from row.vo.
        const XWorkTaskVo* kept = Keep(std::move(row.vo));
        m_ItemTable.emplace(kept->ID(), kept);
        auto group = m_LevelGroups.find(kept->Level());
        if (group == m_LevelGroups.end()) {
            group = m_LevelGroups.emplace(kept->Level(), std::vector<const XWorkTaskVo*>{}).first;
            ++m_WorkTaskLevel;
        }
        group->second.push_back(kept);
    }
    return true;
}

const std::vector<const XWorkTaskVo*>& XWorkTaskVoCfgMgr::WorkTaskLevelGroup(int level) const {
    // Static, so the reference returned for an unknown level stays valid after the call.
    static const std::vector<const XWorkTaskVo*> EMPTY;
    auto it = m_LevelGroups.find(level);
    return it == m_LevelGroups.end() ? EMPTY : it->second;
}
