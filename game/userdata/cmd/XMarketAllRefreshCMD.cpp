/*
 * Rejects a request before its first change, then takes payment, counts the refresh, redraws the
 * offers and announces it.
 */
#include "game/userdata/cmd/XMarketAllRefreshCMD.h"

#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/rule/XMarketMgr.h"

void XMarketAllRefreshCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud || ud->MarketAllRefreshCount() >= XMarketMgr::PAID_REFRESHES_PER_DAY) return;
    int32_t mode = args.GetInt(0);
    // Mode 0 costs the fixed price, mode 1 takes whatever gold is held and mode 2 takes none.
    if (mode == 0) {
        if (ud->Gold() < XMarketMgr::REFRESH_GOLD) return; // would drive gold below zero
        XGoldCMD::Execute(-XMarketMgr::REFRESH_GOLD);
    } else if (mode == 1) {
        XGoldCMD::Execute(-ud->Gold());
    } else if (mode != 2) {
        return;
    }
    ud->SetMarketAllRefreshCount(ud->MarketAllRefreshCount() + 1);
    XMarketMgr::AllRefresh(false);
    XEventManager::SendEvent(XEvent::CB_MarketAllRefresh, VLArgs());
}
