#include "game/userdata/cmd/XFurnitureUnLockCMD.h"

#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/cmd/XPrestigeCMD.h"
#include "game/userdata/rule/XRuleBase.h"

void XFurnitureUnLockCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    const XFurnitureVo* vo = XFurnitureVoCfgMgr::SP()->GetConfig(args.GetInt(0));
    if (!ud || !vo) return;
    bool byVideo = args.GetBool(1);
    if (!byVideo && ud->Gold() < vo->Gold()) return;
    // The video covers at most the missing tenth of the price; with less gold it would be a gift.
    if (byVideo && !XRuleBase::SufficientVideoGold(vo->Gold(), 0.1f)) return;
    if (!ud->AddFurniture(vo->ID())) return;
    const auto& g = ud->GlobalAttributes();
    g->SetFurnitureIncomeBuff(g->FurnitureIncomeBuff() + vo->Income());
    XPrestigeCMD::Execute(vo->AddPrestige());
    XGoldCMD::Execute(byVideo ? -ud->Gold() : -vo->Gold());
    ud->SaveData();
}
