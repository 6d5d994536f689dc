/*
 * Ties the columns of a textbook row to the members of XTeacbookVo. The upgrade column fills a
 * vector of XTeacbookUpgradeVo, whose own column names are listed in that class's Fields().
 */
#include "game/config/XTeacbookVo.h"

const VLFieldTable<XTeacbookVo>& XTeacbookVo::Fields() {
    static const auto table = VLFieldTable<XTeacbookVo>()
                                  .Add("id", &XTeacbookVo::m_ID)
                                  .Add("name", &XTeacbookVo::m_Name)
                                  .Add("iconUrl", &XTeacbookVo::m_IconUrl)
                                  .Add("level", &XTeacbookVo::m_Level)
                                  .Add("formulaID", &XTeacbookVo::m_FormulaID)
                                  .Add("upgrade", &XTeacbookVo::m_Upgrade)
                                  .Add("description", &XTeacbookVo::m_Description);
    return table;
}
