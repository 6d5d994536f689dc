/*
 * Gathers the textbook, its record and the names in its formula into one object for the panel,
 * looking the names up once so the view needs no tables for them.
 */
#include "game/ui/info/XTeacbookInfoPanelVo.h"

#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XTeacbookMergeVoCfgMgr.h"
#include "game/config/XTeacbookVo.h"
#include "game/config/XTeacherVoCfgMgr.h"

namespace {
std::string MaterialName(int32_t id) {
    const XMaterialVo* vo = XMaterialVoCfgMgr::SP()->GetConfig(id);
    return vo ? vo->Name() : std::string();
}
} // namespace

void XTeacbookInfoPanelVo::Fill(const XTeacbookVo* teacbookVo, std::shared_ptr<XTeacbookPo> teacbookPo) {
    TeacbookVo = teacbookVo;
    TeacbookPo = std::move(teacbookPo);
    // The object is reused, so old names are cleared before the early return; a textbook without a
    // formula would otherwise show the last one's.
    TeacherName.clear();
    MaterialAName.clear();
    MaterialBName.clear();
    const XTeacbookMergeVo* formula =
        teacbookVo ? XTeacbookMergeVoCfgMgr::SP()->GetConfig(teacbookVo->FormulaID()) : nullptr;
    if (!formula) return;
    // A teacher id of -1 in the formula stands for any teacher and has no row to look up.
    if (formula->Teacher() == -1) {
        TeacherName = ANY_TEACHER;
    } else if (const XTeacherVo* teacher = XTeacherVoCfgMgr::SP()->GetConfig(formula->Teacher())) {
        TeacherName = teacher->Name();
    }
    MaterialAName = MaterialName(formula->Material1());
    MaterialBName = MaterialName(formula->Material2());
}
