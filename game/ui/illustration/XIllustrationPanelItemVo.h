// One entry of the collection (a monster, a teacher or a token): its name and picture, how many
// tokens belong to it and which of those the player owns, whether the player owns it, and its
// place in the order. Shared by pointer between the tab and its list's data source; the cell
// showing it (if any) is held by a checked reference. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/widget/IXLoopScrollItemVo.h"

class XMonsterVo;
class XTeacherVo;
class XTokenVo;
class XIllustrationBaseItem;

class XIllustrationPanelItemVo : public IXLoopScrollItemVo<int32_t> {
public:
    static std::shared_ptr<XIllustrationPanelItemVo> CreateXMosterVo(const XMonsterVo& monster,
                                                                     std::set<int32_t> ownedTokens, bool own);
    static std::shared_ptr<XIllustrationPanelItemVo> CreateXTeacherVo(const XTeacherVo& teacher,
                                                                      std::set<int32_t> ownedTokens, bool own);
    static std::shared_ptr<XIllustrationPanelItemVo> CreateXTokenVo(const XTokenVo& token, bool own);

    int32_t KeyID() const override { return m_id; }
    int32_t ID() const { return m_id; }
    const std::string& Name() const { return m_name; }
    const std::string& IconUrl() const { return m_iconUrl; }
    int64_t SortID() const { return m_sortID; }
    std::set<int32_t>& Tokens() { return m_tokens; }
    const std::set<int32_t>& Tokens() const { return m_tokens; }
    int32_t TokenNum() const { return m_tokenNum; }
    void SetTokenNum(int32_t n) { m_tokenNum = n; }
    bool Own() const { return m_own; }
    void SetOwn(bool own) { m_own = own; }

    // The cell showing this entry, or null.
    eng::Ref<XIllustrationBaseItem> Item;

private:
    int32_t m_id = 0;
    std::string m_name;
    std::string m_iconUrl;
    int32_t m_tokenNum = 0;
    std::set<int32_t> m_tokens;
    bool m_own = false;
    int64_t m_sortID = 0;
};
