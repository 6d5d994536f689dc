/*
 * Ties the three columns of a school level row to its members; no key column is among them, as the
 * row type is an unkeyed ITabItem.
 */
#include "game/config/XSchoolLevelVo.h"

const VLFieldTable<XSchoolLevelVo>& XSchoolLevelVo::Fields() {
    static const auto table = VLFieldTable<XSchoolLevelVo>()
                                  .Add("levelName", &XSchoolLevelVo::m_LevelName)
                                  .Add("levelPrestige", &XSchoolLevelVo::m_LevelPrestige)
                                  .Add("assetsID", &XSchoolLevelVo::m_AssetsID);
    return table;
}
