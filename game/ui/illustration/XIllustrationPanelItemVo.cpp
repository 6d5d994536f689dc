/*
 * Turns rows of the monster, teacher and token tables into entries of one common type, so one kind
 * of list can show them all. Each factory copies the id, name and picture address out of the row,
 * and the two for token owners also take the table's token count and the set the player owns. An
 * entry keeps no pointer to its row.
 */
#include "game/ui/illustration/XIllustrationPanelItemVo.h"

#include "game/config/XMonsterVo.h"
#include "game/config/XTeacherVo.h"
#include "game/config/XTokenVo.h"

std::shared_ptr<XIllustrationPanelItemVo>
XIllustrationPanelItemVo::CreateXMosterVo(const XMonsterVo& monster, std::set<int32_t> ownedTokens, bool own) {
    auto vo = std::make_shared<XIllustrationPanelItemVo>();
    vo->m_id = monster.ID();
    vo->m_name = monster.Name();
    vo->m_iconUrl = monster.IconUrl();
    // The total comes from the table and the owned part from the set: 3 listed tokens with 1 owned
    // give TokenNum 3 and one element in Tokens.
    vo->m_tokenNum = static_cast<int32_t>(monster.Token().size());
    vo->m_tokens = std::move(ownedTokens);
    vo->m_own = own;
    vo->m_sortID = monster.Prestige();
    return vo;
}

std::shared_ptr<XIllustrationPanelItemVo>
XIllustrationPanelItemVo::CreateXTeacherVo(const XTeacherVo& teacher, std::set<int32_t> ownedTokens, bool own) {
    auto vo = std::make_shared<XIllustrationPanelItemVo>();
    vo->m_id = teacher.ID();
    vo->m_name = teacher.Name();
    vo->m_iconUrl = teacher.IconUrl();
    vo->m_tokenNum = static_cast<int32_t>(teacher.Token().size());
    vo->m_tokens = std::move(ownedTokens);
    vo->m_own = own;
    vo->m_sortID = teacher.Level();
    return vo;
}

// Tokens own no tokens and get no rank here, so the count, the owned set and the sort value keep
// their defaults: 0, empty and 0.
std::shared_ptr<XIllustrationPanelItemVo> XIllustrationPanelItemVo::CreateXTokenVo(const XTokenVo& token, bool own) {
    auto vo = std::make_shared<XIllustrationPanelItemVo>();
    vo->m_id = token.ID();
    vo->m_name = token.Name();
    vo->m_iconUrl = token.IconUrl();
    vo->m_own = own;
    return vo;
}
