/*
 * Ties the column names of a work task row to the members of XWorkTaskVo, through one table shared
 * by all callers.
 */
#include "game/config/XWorkTaskVo.h"

const VLFieldTable<XWorkTaskVo>& XWorkTaskVo::Fields() {
    // Initialised once, on the first call; later calls skip the chain and return the same object.
    // A new column needs both a member and an entry here, or nothing in this table leads to it.
    static const auto table = VLFieldTable<XWorkTaskVo>()
                                  .Add("id", &XWorkTaskVo::m_ID)
                                  .Add("name", &XWorkTaskVo::m_Name)
                                  .Add("lockValue", &XWorkTaskVo::m_LockValue)
                                  .Add("level", &XWorkTaskVo::m_Level)
                                  .Add("time", &XWorkTaskVo::m_Time)
                                  .Add("probability", &XWorkTaskVo::m_Probability)
                                  .Add("gold", &XWorkTaskVo::m_Gold)
                                  .Add("prestige", &XWorkTaskVo::m_Prestige)
                                  .Add("items", &XWorkTaskVo::m_Items)
                                  .Add("itemsNum", &XWorkTaskVo::m_ItemsNum)
                                  .Add("description", &XWorkTaskVo::m_Description);
    return table;
}
