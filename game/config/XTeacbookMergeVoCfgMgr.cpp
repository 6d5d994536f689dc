#include "game/config/XTeacbookMergeVoCfgMgr.h"

#include "engine/core/Error.h"
#include "framework/config/VLTableParser.h"

bool XTeacbookMergeVoCfgMgr::Init(const VLTextAsset* text) {
    if (!text) {
        return eng::FailSoft(false, "Failed to init text is null");
    }
    auto rows = VLTableParser::Parse<XTeacbookMergeVo>(*text);
    if (!rows) return false;
    m_Tree.clear();
    m_ItemTable.clear();
    for (auto& row : *rows) {
        m_Records.push_back(std::move(row.vo));
        const XTeacbookMergeVo* vo = m_Records.back().get();
        LevelNode& levels = m_Tree[vo->Material1()][vo->Material2()][vo->Teacher()];
        // The first recipe of a combination stays in the tree; a later one is reachable by id only.
        levels.emplace(vo->TeacherLevel(), vo);
        // A repeated id keeps the first recipe rather than ending the load.
        if (!m_ItemTable.emplace(vo->ID(), vo).second) VLCfgLog::MultiKey(text->Name(), vo->ID());
    }
    return true;
}

const XTeacbookMergeVo* XTeacbookMergeVoCfgMgr::GetConfig(const XTeacbookMergeFindVo& findVo) const {
    auto m1 = m_Tree.find(findVo.Material1);
    if (m1 == m_Tree.end()) return nullptr;
    auto m2 = m1->second.find(findVo.Material2);
    if (m2 == m1->second.end()) return nullptr;
    // The any-teacher node is a fallback for a teacher without a node of its own, not for a
    // teacher whose node lacks the level: such a search finds nothing.
    auto teacher = m2->second.find(findVo.Teacher);
    if (teacher == m2->second.end()) teacher = m2->second.find(ANY);
    if (teacher == m2->second.end()) return nullptr;
    auto level = teacher->second.find(findVo.TeacherLevel);
    if (level == teacher->second.end()) level = teacher->second.find(ANY);
    return level == teacher->second.end() ? nullptr : level->second;
}

const XTeacbookMergeVo* XTeacbookMergeVoCfgMgr::GetConfig(int id) const {
    auto it = m_ItemTable.find(id);
    return it == m_ItemTable.end() ? nullptr : it->second;
}
