/*
 * Ties the column names of a monster row to the private members of XMonsterVo that hold their
 * values. The table is built once and handed out by reference, so code that reads rows can fill
 * them without knowing the class.
 */
#include "game/config/XMonsterVo.h"

const VLFieldTable<XMonsterVo>& XMonsterVo::Fields() {
    // Built on the first call and kept until the program ends, which keeps the returned reference
    // valid. Names are plain strings, so the compiler cannot notice one that differs from the
    // data.
    static const auto table = VLFieldTable<XMonsterVo>()
                                  .Add("id", &XMonsterVo::m_ID)
                                  .Add("name", &XMonsterVo::m_Name)
                                  .Add("assetID", &XMonsterVo::m_AssetID)
                                  .Add("iconUrl", &XMonsterVo::m_IconUrl)
                                  .Add("spawnLevel", &XMonsterVo::m_SpawnLevel)
                                  .Add("weight", &XMonsterVo::m_Weight)
                                  .Add("time", &XMonsterVo::m_Time)
                                  .Add("gold", &XMonsterVo::m_Gold)
                                  .Add("timeGold", &XMonsterVo::m_TimeGold)
                                  .Add("token", &XMonsterVo::m_Token)
                                  .Add("likes", &XMonsterVo::m_Likes)
                                  .Add("skillID", &XMonsterVo::m_SkillID)
                                  .Add("prestige", &XMonsterVo::m_Prestige)
                                  .Add("teacbook", &XMonsterVo::m_Teacbook)
                                  .Add("task", &XMonsterVo::m_Task)
                                  .Add("description", &XMonsterVo::m_Description);
    return table;
}
