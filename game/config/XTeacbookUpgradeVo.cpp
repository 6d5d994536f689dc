/*
 * Ties the columns of one textbook upgrade level to its members.
 */
#include "game/config/XTeacbookUpgradeVo.h"

// The upGold and upPrestige columns are separate from gold and prestige; all four members share
// one type, so the compiler would not catch a mix-up.
const VLFieldTable<XTeacbookUpgradeVo>& XTeacbookUpgradeVo::Fields() {
    static const auto table = VLFieldTable<XTeacbookUpgradeVo>()
                                  .Add("upGold", &XTeacbookUpgradeVo::m_UpGold)
                                  .Add("upPrestige", &XTeacbookUpgradeVo::m_UpPrestige)
                                  .Add("upFragmentNum", &XTeacbookUpgradeVo::m_UpFragmentNum)
                                  .Add("upFragmentID", &XTeacbookUpgradeVo::m_UpFragmentID)
                                  .Add("prestige", &XTeacbookUpgradeVo::m_Prestige)
                                  .Add("gold", &XTeacbookUpgradeVo::m_Gold);
    return table;
}
