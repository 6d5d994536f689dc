/*
 * Leaves the choice of materials to AddAllMaterial; repeated requests add again.
 */
#include "game/userdata/cmd/XGuideGiveItemCMD.h"

#include "game/userdata/rule/XMaterialMgr.h"

void XGuideGiveItemCMD::Execute(const VLArgs&) { XMaterialMgr::AddAllMaterial(2); }
