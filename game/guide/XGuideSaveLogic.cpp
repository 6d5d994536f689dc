/*
 * Sends finished tutorial progress on as an event carrying the group, then the row.
 */
#include "game/guide/XGuideSaveLogic.h"

#include "game/event/XEventManager.h"

void XGuideDataSave::SaveGuide(int32_t groupID, int32_t guideID) {
    XEventManager::SendEvent(XEvent::UD_Guide, VLArgs::Of(groupID, guideID));
}
