/*
 * Unpacks the event's integer and teacher list for XWorkTaskMgr.
 */
#include "game/userdata/cmd/XWorkTaskStartCMD.h"

#include <vector>

#include "game/userdata/rule/XWorkTaskMgr.h"

void XWorkTaskStartCMD::Execute(const VLArgs& args) {
    auto teachers = args.GetShared<std::vector<int32_t>>(1);
    // An absent list is passed on as an empty one.
    XWorkTaskMgr::WorkTaskStart(args.GetInt(0), teachers ? *teachers : std::vector<int32_t>{});
}
