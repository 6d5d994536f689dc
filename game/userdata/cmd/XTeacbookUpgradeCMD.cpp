/*
 * Looks up the cost of the next textbook level, checks it in full, then pays and hands the upgrade
 * to XTeacbookMgr.
 */
#include "game/userdata/cmd/XTeacbookUpgradeCMD.h"

#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XTeacbookMgr.h"

void XTeacbookUpgradeCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    int32_t id = args.GetInt(0);
    auto po = ud ? ud->GetTeacbookPo(id) : nullptr;
    const XTeacbookVo* vo = XTeacbookVoCfgMgr::SP()->GetConfig(id);
    if (!po || !vo) return;
    const auto& up = vo->Upgrade();
    // The entry at Level() + 1 prices the next level: with two entries, level 0 uses entry 1 and
    // level 1 is already the last.
    if (static_cast<size_t>(po->Level()) + 1 >= up.size()) return;
    const auto& u = up[static_cast<size_t>(po->Level()) + 1];
    if (!XMaterialMgr::GetMaterialByID(u.UpFragmentID()) || ud->Prestige() < u.UpPrestige() ||
        ud->Gold() < u.UpGold() || XMaterialMgr::GetMaterialNum(u.UpFragmentID()) < u.UpFragmentNum())
        return;
    XGoldCMD::Execute(-u.UpGold());
    XMaterialMgr::DelMaterial(u.UpFragmentID(), u.UpFragmentNum());
    XTeacbookMgr::UpgradeTeacbook(po);
}
