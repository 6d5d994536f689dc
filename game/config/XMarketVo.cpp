/*
 * Ties the material id and the draw weight to the row's private members.
 */
#include "game/config/XMarketVo.h"

const VLFieldTable<XMarketVo>& XMarketVo::Fields() {
    static const auto table = VLFieldTable<XMarketVo>().Add("id", &XMarketVo::m_ID).Add("weight", &XMarketVo::m_Weight);
    return table;
}
