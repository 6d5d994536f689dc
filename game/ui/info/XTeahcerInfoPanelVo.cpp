/*
 * Wraps the found config row, held as a plain non-owning pointer, in a fresh object whose other
 * fields keep their defaults.
 */
#include "game/ui/info/XTeahcerInfoPanelVo.h"

#include "game/config/XFalseTeackerVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"

std::shared_ptr<XTeahcerInfoPanelVo> XTeahcerInfoPanelVo::Create(int32_t teacherId) {
    const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(teacherId);
    if (!vo) vo = XFalseTeackerVoCfgMgr::SP()->GetConfig(teacherId);
    if (!vo) return nullptr;
    auto info = std::make_shared<XTeahcerInfoPanelVo>();
    info->TeacherVo = vo;
    return info;
}
