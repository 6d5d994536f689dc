/*
 * Ties the column names of the material table to the private members of a row, through one field
 * table that is built on the first call and shared afterwards.
 */
#include "game/config/XMaterialVo.h"

const VLFieldTable<XMaterialVo>& XMaterialVo::Fields() {
    // A new column needs a line here as well as a member; a member without one stays at its
    // initial value.
    static const auto table = VLFieldTable<XMaterialVo>()
                                  .Add("id", &XMaterialVo::m_ID)
                                  .Add("name", &XMaterialVo::m_Name)
                                  .Add("iconUrl", &XMaterialVo::m_IconUrl)
                                  .Add("type", &XMaterialVo::m_Type)
                                  .Add("workTaskIcon", &XMaterialVo::m_WorkTaskIcon)
                                  .Add("priority", &XMaterialVo::m_Priority)
                                  .Add("description", &XMaterialVo::m_Description);
    return table;
}
