/*
 * Ties the columns of a teacher row to the members of XTeacherVo, including a vector of upgrade
 * steps described by XTeacherUpgradeVo::Fields().
 */
#include "game/config/XTeacherVo.h"

const VLFieldTable<XTeacherVo>& XTeacherVo::Fields() {
    // Because auto drops references, table is an object of its own and does not point into the
    // temporary that starts the chain.
    static const auto table = VLFieldTable<XTeacherVo>()
                                  .Add("id", &XTeacherVo::m_ID)
                                  .Add("name", &XTeacherVo::m_Name)
                                  .Add("assetID", &XTeacherVo::m_AssetID)
                                  .Add("iconUrl", &XTeacherVo::m_IconUrl)
                                  .Add("cardUrl", &XTeacherVo::m_CardUrl)
                                  .Add("chipUrl", &XTeacherVo::m_ChipUrl)
                                  .Add("level", &XTeacherVo::m_Level)
                                  .Add("weight", &XTeacherVo::m_Weight)
                                  .Add("bonus", &XTeacherVo::m_Bonus)
                                  .Add("token", &XTeacherVo::m_Token)
                                  .Add("upgrade", &XTeacherVo::m_Upgrade)
                                  .Add("description", &XTeacherVo::m_Description);
    return table;
}
