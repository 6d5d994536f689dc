/*
 * Passes the event's first integer to XWorkTaskMgr, which applies the speed-up.
 */
#include "game/userdata/cmd/XWorkTaskSpeedUpCMD.h"

#include "game/userdata/rule/XWorkTaskMgr.h"

void XWorkTaskSpeedUpCMD::Execute(const VLArgs& args) { XWorkTaskMgr::WorkTaskSpeedUp(args.GetInt(0)); }
