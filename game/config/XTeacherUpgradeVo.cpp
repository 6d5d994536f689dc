/*
 * Ties the columns of one teacher upgrade step to its members; XTeacherVo holds these steps in a
 * vector under its upgrade column.
 */
#include "game/config/XTeacherUpgradeVo.h"

const VLFieldTable<XTeacherUpgradeVo>& XTeacherUpgradeVo::Fields() {
    static const auto table = VLFieldTable<XTeacherUpgradeVo>()
                                  .Add("gold", &XTeacherUpgradeVo::m_Gold)
                                  .Add("prestige", &XTeacherUpgradeVo::m_Prestige)
                                  .Add("fragmentNum", &XTeacherUpgradeVo::m_FragmentNum);
    return table;
}
