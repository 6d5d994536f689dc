/*
 * Takes the certificate and unlocks the teacher first, then reports the result as a one-message
 * list, so listeners find the teacher already unlocked.
 */
#include "game/userdata/cmd/XGuideTeacherLotteryConfirmCMD.h"

#include <memory>
#include <vector>

#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/cmd/XGuideTeacherLotteryCMD.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XTeacherLotteryConfirmMSG.h"

void XGuideTeacherLotteryConfirmCMD::Execute(const VLArgs&) {
    // Comes first so that without a main record no certificate is taken and no event is sent.
    if (!XMainDataMgr::MainUD()) return;
    XMaterialMgr::DelCertificate(1);
    XMainDataMgr::SP()->UnLockTeacher(XGuideTeacherLotteryCMD::GUIDE_TEACHER);
    auto messages = std::make_shared<std::vector<XTeacherLotteryConfirmMSG>>();
    messages->push_back(XTeacherLotteryConfirmMSG{XGuideTeacherLotteryCMD::GUIDE_TEACHER, 0, 0, 0});
    XEventManager::SendEvent(XEvent::CB_TeacherLotteryConfirm, VLArgs::Of(messages));
}
