/*
 * Runs monster rows through lists of small yes-or-no rules. The refresh rules choose the rows that
 * may arrive, and the token rules divide a given set of rows in two. Both jobs share one helper,
 * which hands the row to a filter through its MonsterVo field.
 */
#include "game/room/spawn/XRUMonsterFilter.h"

#include "game/config/XMonsterVoCfgMgr.h"
#include "game/room/spawn/XRUMonsterPrestige.h"
#include "game/room/spawn/XRUMonsterTask.h"
#include "game/room/spawn/XRUMonsterTeacbook.h"
#include "game/room/spawn/XRUMonsterToken.h"

XRUMonsterFilter::XRUMonsterFilter() {
    m_RefreshFilter.push_back(std::make_unique<XRUMonsterPrestige>());
    m_RefreshFilter.push_back(std::make_unique<XRUMonsterTeacbook>());
    m_RefreshFilter.push_back(std::make_unique<XRUMonsterTask>());
    m_TokenFilter.push_back(std::make_unique<XRUMonsterToken>());
}

XRUMonsterFilter::~XRUMonsterFilter() = default;

bool XRUMonsterFilter::Passes(std::vector<std::unique_ptr<XRUMonsterBase>>& list, const XMonsterVo* vo) {
    for (auto& filter : list) {
        filter->MonsterVo = vo;
        const bool ok = filter->Execute();
        // Cleared before the result is judged, so no filter keeps the row pointer, pass or fail.
        filter->MonsterVo = nullptr;
        if (!ok) return false;
    }
    return true;
}

std::vector<const XMonsterVo*> XRUMonsterFilter::FilterRefreshMonster() {
    std::vector<const XMonsterVo*> rows;
    // The table is keyed by id, so this walks it in ascending id order.
    for (const auto& [id, vo] : XMonsterVoCfgMgr::SP()->ItemTable()) {
        if (Passes(m_RefreshFilter, vo)) rows.push_back(vo);
    }
    return rows;
}

void XRUMonsterFilter::FilterTokenMonster(const std::vector<const XMonsterVo*>& rows,
                                          std::vector<const XMonsterVo*>& conforming,
                                          std::vector<const XMonsterVo*>& other) {
    // Both outputs are emptied before rows is read, so rows must be a different vector from
    // either.
    conforming.clear();
    other.clear();
    for (const XMonsterVo* vo : rows) (Passes(m_TokenFilter, vo) ? conforming : other).push_back(vo);
}
