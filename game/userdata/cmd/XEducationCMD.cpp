/*
 * Sets the reward value and starts the timer before CB_Education goes out, so listeners find both
 * in place.
 */
#include "game/userdata/cmd/XEducationCMD.h"

#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/time/XTimeMgr.h"

void XEducationCMD::Execute(const VLArgs&) {
    XMainDataMgr::EducationVideoReward = 1;
    XTimeMgr::SP()->StartEducation();
    XEventManager::SendEvent(XEvent::CB_Education, VLArgs::Of(true));
}
