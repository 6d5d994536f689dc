/*
 * Pays a teacher's bonus, then draws among the tokens still open. The event carries the ID of the
 * token won.
 */
#include "game/userdata/cmd/XTeacherRewardCMD.h"

#include <vector>

#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/cmd/XTokenUnLockCMD.h"
#include "game/userdata/rule/XRandomManager.h"

void XTeacherRewardCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(args.GetInt(0));
    if (!ud || !vo) return;
    // The bonus is paid before the draw; without the gold it would drive the balance below zero.
    if (ud->Gold() < vo->Bonus()) return;
    // Candidates are gathered before the payment and leave out owned tokens and IDs without a
    // configuration.
    std::vector<const XTokenVo*> open;
    for (int32_t id : vo->Token()) {
        if (XMainDataMgr::SP()->HasToken(id)) continue;
        if (const XTokenVo* t = XTokenVoCfgMgr::SP()->GetConfig(id)) open.push_back(t);
    }
    XGoldCMD::Execute(-vo->Bonus());
    if (open.empty()) return;
    // Stays -1 when the draw yields no token; listeners still get the event with that value.
    int32_t won = -1;
    if (const XTokenVo* token = XRandomManager::TeacherTokenRandom(open)) {
        XTokenUnLockCMD::Execute(token);
        won = token->ID();
    }
    XEventManager::SendEvent(XEvent::CB_TeacherReward, VLArgs::Of(won));
}
