/*
 * Ties the column names of the furniture table to the private members of a row, in one field table
 * built on the first call and shared by later ones.
 */
#include "game/config/XFurnitureVo.h"

const VLFieldTable<XFurnitureVo>& XFurnitureVo::Fields() {
    // The columns "gold", "prestige", "addPrestige" and "income" go into VLObscuredInt64 members,
    // the others into int32_t or std::string; a column bound to a new member type needs an Add
    // that accepts it.
    static const auto table = VLFieldTable<XFurnitureVo>()
                                  .Add("id", &XFurnitureVo::m_ID)
                                  .Add("type", &XFurnitureVo::m_Type)
                                  .Add("factroyID", &XFurnitureVo::m_FactroyID)
                                  .Add("fname", &XFurnitureVo::m_Fname)
                                  .Add("icon", &XFurnitureVo::m_Icon)
                                  .Add("assetID", &XFurnitureVo::m_AssetID)
                                  .Add("nextID", &XFurnitureVo::m_NextID)
                                  .Add("gold", &XFurnitureVo::m_Gold)
                                  .Add("prestige", &XFurnitureVo::m_Prestige)
                                  .Add("addPrestige", &XFurnitureVo::m_AddPrestige)
                                  .Add("income", &XFurnitureVo::m_Income)
                                  .Add("description", &XFurnitureVo::m_Description);
    return table;
}
