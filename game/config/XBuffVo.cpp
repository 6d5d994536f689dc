/*
 * Ties the column names of the buff table to the private members of a row. The field table is
 * built on the first call and the same one is returned from then on.
 */
#include "game/config/XBuffVo.h"

const VLFieldTable<XBuffVo>& XBuffVo::Fields() {
    // The quoted names are plain text, independent of the members: renaming m_FactroyID would
    // leave the column name "factroyID" as it is.
    static const auto table = VLFieldTable<XBuffVo>()
                                  .Add("id", &XBuffVo::m_ID)
                                  .Add("factroyID", &XBuffVo::m_FactroyID)
                                  .Add("changeType", &XBuffVo::m_ChangeType)
                                  .Add("priority", &XBuffVo::m_Priority)
                                  .Add("conflict", &XBuffVo::m_Conflict)
                                  .Add("attrType1", &XBuffVo::m_AttrType1)
                                  .Add("attrValue1", &XBuffVo::m_AttrValue1)
                                  .Add("attrType2", &XBuffVo::m_AttrType2)
                                  .Add("attrValue2", &XBuffVo::m_AttrValue2);
    return table;
}
