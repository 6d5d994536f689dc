/*
 * Both overloads end in CalculateGold; without a main record nothing happens.
 */
#include "game/userdata/cmd/XGoldCMD.h"

#include "game/userdata/XMainDataMgr.h"

void XGoldCMD::Execute(int64_t gold) {
    if (XMainUD* ud = XMainDataMgr::MainUD()) ud->CalculateGold(gold);
}

void XGoldCMD::Execute(const VLArgs& args) { Execute(args.GetLong(0)); }
