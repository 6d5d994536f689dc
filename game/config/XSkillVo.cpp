/*
 * Ties the columns of a skill row to the members of XSkillVo, through one shared table built on
 * first use. The id column fills the member that GetKey1 returns.
 */
#include "game/config/XSkillVo.h"

const VLFieldTable<XSkillVo>& XSkillVo::Fields() {
    static const auto table = VLFieldTable<XSkillVo>()
                                  .Add("id", &XSkillVo::m_ID)
                                  .Add("name", &XSkillVo::m_Name)
                                  .Add("factroyID", &XSkillVo::m_FactroyID)
                                  .Add("exeType", &XSkillVo::m_ExeType)
                                  .Add("buffID", &XSkillVo::m_BuffID)
                                  .Add("description", &XSkillVo::m_Description);
    return table;
}
