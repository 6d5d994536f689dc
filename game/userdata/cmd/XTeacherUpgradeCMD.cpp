/*
 * Checks fragments, gold and prestige for the next star, pays, upgrades the teacher and reports
 * the star level.
 */
#include "game/userdata/cmd/XTeacherUpgradeCMD.h"

#include "game/config/XTeacherVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/cmd/XGoldCMD.h"

void XTeacherUpgradeCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    int32_t id = args.GetInt(0);
    const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(id);
    auto po = ud ? ud->GetTeacherPo(id) : nullptr;
    if (!po || !vo) return;
    const auto& upgrades = vo->Upgrade();
    // The current star level indexes the next cost: with three entries, star 2 uses the last one
    // and star 3 is refused.
    if (po->StarLevel() >= static_cast<int32_t>(upgrades.size())) return;
    const auto& u = upgrades[static_cast<size_t>(po->StarLevel())];
    if (po->Fragment() < u.FragmentNum() || ud->Gold() < u.Gold() || ud->Prestige() < u.Prestige()) return;
    XGoldCMD::Execute(-u.Gold());
    ud->CalculateTeacherFragment(id, -u.FragmentNum());
    ud->UpgradeTeacher(id);
    XEventManager::SendEvent(XEvent::CB_TeacherUpgrade, VLArgs::Of(po->StarLevel()));
}
