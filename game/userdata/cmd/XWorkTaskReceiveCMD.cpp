/*
 * Passes the event's first integer to XWorkTaskMgr, which settles the task.
 */
#include "game/userdata/cmd/XWorkTaskReceiveCMD.h"

#include "game/userdata/rule/XWorkTaskMgr.h"

void XWorkTaskReceiveCMD::Execute(const VLArgs& args) { XWorkTaskMgr::WorkTaskReceive(args.GetInt(0)); }
