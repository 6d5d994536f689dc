/*
 * Records a token for the player, credits the monster it belongs to and announces it.
 */
#include "game/userdata/cmd/XTokenUnLockCMD.h"

#include "game/config/XTokenVo.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"

void XTokenUnLockCMD::Execute(const XTokenVo* tokenVo) {
    XMainUD* ud = XMainDataMgr::MainUD();
    // An owned token is refused, so it cannot raise TokenNum twice.
    if (!ud || !tokenVo || XMainDataMgr::SP()->HasToken(tokenVo->ID())) return;
    auto po = std::make_shared<XTokenPo>();
    po->SetTokenID(tokenVo->ID());
    po->SetIsFirst(true);
    XMainDataMgr::SP()->AddToken(po);
    if (tokenVo->OwnType() == 0) { // MONSTER
        // A monster without a player record gets no count, yet the token stays unlocked.
        if (auto monster = ud->GetMonsterPo(tokenVo->OwnID())) {
            monster->SetTokenNum(monster->TokenNum() + 1);
            ud->SaveData();
        }
    }
    XEventManager::SendEvent(XEvent::CB_TokenUnLock, VLArgs::Of(tokenVo));
}

void XTokenUnLockCMD::Execute(const VLArgs& args) { Execute(args.GetPtr<XTokenVo>(0)); }
