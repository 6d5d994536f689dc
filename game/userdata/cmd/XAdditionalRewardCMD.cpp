/*
 * Turns the time since the last claim into gold, using the two income buffs, then restarts that
 * time and pays through XGoldCMD. Missing global attributes count as zero buffs.
 */
#include "game/userdata/cmd/XAdditionalRewardCMD.h"

#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"
#include "game/userdata/rule/XCalculationFormula.h"

void XAdditionalRewardCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    int64_t now = XUserDataHooks::Now();
    int64_t elapsed = XCalculationFormula::AdditionalElapsed(now, ud->AdditionalTime());
    const auto& g = ud->GlobalAttributes();
    int64_t reward = XCalculateMonsterGold::AdditionalGold(g ? g->TeacbookIncomeBuff() : 0,
                                                           g ? g->FurnitureIncomeBuff() : 0, elapsed);
    // Leaving before the claim time moves lets a claim worth nothing keep its elapsed time.
    if (reward <= 0) return;
    ud->SetAdditionalTime(now);
    // Doubles by shifting: 50 becomes 100.
    if (args.GetBool(0)) reward <<= 1;
    XGoldCMD::Execute(reward);
}
