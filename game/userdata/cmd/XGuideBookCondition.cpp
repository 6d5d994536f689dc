/*
 * Frees the researching teacher, returns materials and gold, then deletes the desk's research
 * before sending the two events, so listeners no longer find it. Without research at the desk it
 * does nothing.
 */
#include "game/userdata/cmd/XGuideBookCondition.h"

#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/time/XTimeMgr.h"

void XGuideBookCondition::Execute(const VLArgs&) {
    XMainUD* ud = XMainDataMgr::MainUD();
    auto rd = ud ? ud->GetBookRDPo(GUIDE_DESK) : nullptr;
    if (!rd) return;
    // With no items the id is -1, and CB_TeacherCoolTime below then carries -1 as well.
    int32_t teacherID = rd->RDItems().empty() ? -1 : rd->RDItems()[0];
    if (auto teacher = ud->GetTeacherPo(teacherID)) {
        teacher->SetDevType(0);
        teacher->SetDevTime(0);
        teacher->SetDevTiming(0);
    }
    XMaterialMgr::AddMaterial(9003, 1);
    XMaterialMgr::AddMaterial(9007, 2);
    XGoldCMD::Execute(50);
    ud->DelBookRD(GUIDE_DESK);
    XEventManager::SendEvent(XEvent::CB_BookRDComplete, VLArgs::Of(GUIDE_DESK, XBookRDType::None));
    XEventManager::SendEvent(XEvent::CB_TeacherCoolTime, VLArgs::Of(teacherID, false));
}
