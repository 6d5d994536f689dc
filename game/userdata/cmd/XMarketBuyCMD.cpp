#include "game/userdata/cmd/XMarketBuyCMD.h"

#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"

void XMarketBuyCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    int32_t i = args.GetInt(0);
    if (!ud || i < 0 || static_cast<size_t>(i) >= ud->MarketSlots().size()) return;
    const XMarketSlotVo* cfg = (*XMarketSlotVoCfgMgr::SP())[i];
    const auto& slot = ud->MarketSlots()[static_cast<size_t>(i)];
    // Only a slot on offer has something to sell.
    if (!cfg || slot->CoolingTime() >= 0) return;
    int32_t price = XCalculationFormula::MarketPrice(slot->BuyCount(), cfg->Money());
    // Checked here as well as on the screen: unchecked, a paper purchase with too little paper
    // delivers for nothing and a gold purchase drives gold below zero.
    if (cfg->Type() == 1) {
        if (XMaterialMgr::GetMaterialNum(XDefine::ItemID_Paper) < price) return;
    } else if (ud->Gold() < price) {
        return;
    }
    slot->SetBuyCount(slot->BuyCount() + 1);
    slot->SetCoolingTime(XUserDataHooks::Now());
    if (cfg->Type() == 1)
        XMaterialMgr::DelMaterial(XDefine::ItemID_Paper, price);
    else
        XGoldCMD::Execute(-static_cast<int64_t>(price));
    XMaterialMgr::AddMaterial(slot->MaterialID(), 1);
    ud->SaveData();
    XEventManager::SendEvent(XEvent::CB_MarketBuy, VLArgs::Of(i, slot));
}
