/*
 * Sends CB_TeacherLottery with a one-element list, so listeners receive the fixed teacher as a
 * list of draws.
 */
#include "game/userdata/cmd/XGuideTeacherLotteryCMD.h"

#include <memory>
#include <vector>

#include "game/event/XEventManager.h"

void XGuideTeacherLotteryCMD::Execute(const VLArgs&) {
    XEventManager::SendEvent(
        XEvent::CB_TeacherLottery,
        VLArgs::Of(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{GUIDE_TEACHER}), true));
}
