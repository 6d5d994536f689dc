/*
 * Ties the column names of the tutorial step table to the private members of a row. The field
 * table is a static local, so the returned reference stays valid until the program ends.
 */
#include "game/config/XGuideVo.h"

const VLFieldTable<XGuideVo>& XGuideVo::Fields() {
    // The columns mix int32_t, bool and std::string members; "triggerID" and "stepID" are bound to
    // strings despite their names, so they may hold text that is not a number.
    static const auto table = VLFieldTable<XGuideVo>()
                                  .Add("id", &XGuideVo::m_ID)
                                  .Add("group", &XGuideVo::m_Group)
                                  .Add("isSave", &XGuideVo::m_IsSave)
                                  .Add("saveID", &XGuideVo::m_SaveID)
                                  .Add("isAuto", &XGuideVo::m_IsAuto)
                                  .Add("nextID", &XGuideVo::m_NextID)
                                  .Add("uiid", &XGuideVo::m_UIID)
                                  .Add("uiGuideID", &XGuideVo::m_UiGuideID)
                                  .Add("triggerID", &XGuideVo::m_TriggerID)
                                  .Add("stepID", &XGuideVo::m_StepID)
                                  .Add("templateID", &XGuideVo::m_TemplateID)
                                  .Add("content", &XGuideVo::m_Content);
    return table;
}
