/*
 * Ties the two help text columns to the row's private members.
 */
#include "game/config/XHelperVo.h"

const VLFieldTable<XHelperVo>& XHelperVo::Fields() {
    static const auto table = VLFieldTable<XHelperVo>().Add("id", &XHelperVo::m_ID).Add("tip", &XHelperVo::m_Tip);
    return table;
}
