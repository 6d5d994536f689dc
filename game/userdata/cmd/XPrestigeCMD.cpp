/*
 * Adds prestige and then runs the steps that depend on it: market slots, work-task pools and
 * school level. The prestige change comes first so that these steps see the new total.
 */
#include "game/userdata/cmd/XPrestigeCMD.h"

#include <vector>

#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XMarketMgr.h"
#include "game/userdata/rule/XWorkTaskMgr.h"

void XPrestigeCMD::Execute(int64_t prestige) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    ud->CalculatePrestige(prestige);
    XMarketMgr::UnlockMarketSlot();
    XWorkTaskMgr::UpdateWorkTaskRandomList();
    CheckSchoolLevel();
}

void XPrestigeCMD::CheckSchoolLevel() {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    std::vector<int64_t> thresholds;
    for (const XSchoolLevelVo* vo : XSchoolLevelVoCfgMgr::SP()->ItemTable()) thresholds.push_back(vo->LevelPrestige());
    // Thresholds are passed in table order, one for each configured level.
    int n = XCalculationFormula::SchoolLevelFor(ud->Prestige(), thresholds);
    // The stored level never drops here, and a jump over several levels sends a single event.
    if (ud->SchoolLevel() < n) {
        ud->SetSchoolLevel(n);
        XEventManager::SendEvent(XEvent::CB_SchoolLevel, VLArgs());
    }
}

void XPrestigeCMD::Execute(const VLArgs& args) { Execute(args.GetLong(0)); }
