// The two filter lists of monster arrival: the refresh list (prestige, textbook, task) decides
// which rows may arrive at all; the token list splits them into rows that can still drop a token
// the player lacks and the rest. A row passes a list when every filter passes, tried in order.
// Owned by XMonsterRandom; main thread only.
#pragma once

#include <memory>
#include <vector>

class IFilter;
class XMonsterVo;
class XRUMonsterBase;

class XRUMonsterFilter {
public:
    XRUMonsterFilter();
    ~XRUMonsterFilter();

    // Every row of the monster table, in ascending id order, that passes the refresh list.
    std::vector<const XMonsterVo*> FilterRefreshMonster();
    // Splits rows by the token list, keeping their order.
    void FilterTokenMonster(const std::vector<const XMonsterVo*>& rows, std::vector<const XMonsterVo*>& conforming,
                            std::vector<const XMonsterVo*>& other);

private:
    static bool Passes(std::vector<std::unique_ptr<XRUMonsterBase>>& list, const XMonsterVo* vo);

    std::vector<std::unique_ptr<XRUMonsterBase>> m_RefreshFilter;
    std::vector<std::unique_ptr<XRUMonsterBase>> m_TokenFilter;
};
