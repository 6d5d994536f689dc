/*
 * Ties the four slot columns to the row's members. None of them is an id, because a row's position
 * in the table is its slot index; reordering rows renumbers the slots.
 */
#include "game/config/XMarketSlotVo.h"

const VLFieldTable<XMarketSlotVo>& XMarketSlotVo::Fields() {
    static const auto table = VLFieldTable<XMarketSlotVo>()
                                  .Add("money", &XMarketSlotVo::m_Money)
                                  .Add("type", &XMarketSlotVo::m_Type)
                                  .Add("prestige", &XMarketSlotVo::m_Prestige)
                                  .Add("coolingTime", &XMarketSlotVo::m_CoolingTime);
    return table;
}
