/*
 * Ties the columns of a recipe row to the members of XTeacbookMergeVo.
 */
#include "game/config/XTeacbookMergeVo.h"

// XTeacbookMergeVoCfgMgr nests its tree by material1, material2, teacher and teacherLevel. All
// four are int32_t, so swapping two bindings would still compile but file recipes under the wrong
// keys.
const VLFieldTable<XTeacbookMergeVo>& XTeacbookMergeVo::Fields() {
    static const auto table = VLFieldTable<XTeacbookMergeVo>()
                                  .Add("id", &XTeacbookMergeVo::m_ID)
                                  .Add("material1", &XTeacbookMergeVo::m_Material1)
                                  .Add("material2", &XTeacbookMergeVo::m_Material2)
                                  .Add("teacher", &XTeacbookMergeVo::m_Teacher)
                                  .Add("teacherLevel", &XTeacbookMergeVo::m_TeacherLevel)
                                  .Add("teacbook", &XTeacbookMergeVo::m_Teacbook)
                                  .Add("probability", &XTeacbookMergeVo::m_Probability);
    return table;
}
