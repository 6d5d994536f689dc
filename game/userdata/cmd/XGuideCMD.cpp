/*
 * Guide groups are keyed by text, so group 12 is stored under "12".
 */
#include "game/userdata/cmd/XGuideCMD.h"

#include <string>

#include "game/userdata/XMainDataMgr.h"

void XGuideCMD::Execute(const VLArgs& args) {
    if (XMainUD* ud = XMainDataMgr::MainUD()) ud->UpdateGuide(std::to_string(args.GetInt(0)), args.GetInt(1));
}
