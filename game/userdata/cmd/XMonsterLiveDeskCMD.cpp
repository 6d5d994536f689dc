/*
 * Settles a monster's departure: finds its data, works out the gold, draws a token, then clears
 * the seat and credits the desk. The live computing record is preferred; without a ready one, the
 * player's record or a default one stands in. Listeners get the desk and the gold once everything
 * is stored.
 */
#include "game/userdata/cmd/XMonsterLiveDeskCMD.h"

#include <vector>

#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/cmd/XTokenUnLockCMD.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"
#include "game/userdata/rule/XMonsterCData.h"
#include "game/userdata/rule/XRandomManager.h"

const XTokenVo* XMonsterLiveDeskCMD::RandomTokenVo(const XMonsterVo& monsterVo) {
    if (monsterVo.Token().empty()) return nullptr;
    std::vector<const XTokenVo*> open;
    for (int32_t id : monsterVo.Token()) {
        // Owned tokens and IDs without a configuration are left out, so the draw runs over
        // obtainable tokens alone.
        if (XMainDataMgr::SP()->HasToken(id)) continue;
        if (const XTokenVo* vo = XTokenVoCfgMgr::SP()->GetConfig(id)) open.push_back(vo);
    }
    if (open.empty()) return nullptr;
    return XRandomManager::MonsterTokenRandom(open);
}

void XMonsterLiveDeskCMD::Execute(int32_t monsterID, int32_t classroomDeskType) {
    XRoomUD* room = XRoomDataMgr::RoomUD();
    if (!room || !room->GetFurniturePo(classroomDeskType)) return;
    auto data = XRoomDataMgr::SP()->GetMonsterCData(classroomDeskType);
    const XMonsterVo* vo = XMonsterVoCfgMgr::SP()->GetConfig(monsterID);
    std::shared_ptr<XMonsterPo> po;
    XMonsterGoldAttr* attr = nullptr;
    // Only a ready record supplies attributes; on the other path attr stays null and the
    // configuration comes from monsterID.
    if (data && data->IsReady() && data->MonsterVo()) {
        vo = data->MonsterVo();
        po = data->MonsterPo();
        attr = data->MonsterAttr().get();
    } else {
        XMainUD* ud = XMainDataMgr::MainUD();
        po = ud ? ud->GetMonsterPo(monsterID) : nullptr;
        if (!po) po = XMainDataMgr::CreateDefaultMonsterPo(monsterID);
    }
    // Worked out before the token draw, because unlocking a token raises the monster's TokenNum
    // and could change this payout. An unknown monster pays 0 but still leaves the desk.
    int64_t gold = vo ? XCalculateMonsterGold::MonsterTimeGold(*po, *vo, attr) : 0;
    if (vo) {
        if (const XTokenVo* token = RandomTokenVo(*vo)) {
            auto tokenPo = std::make_shared<XTokenPo>();
            tokenPo->SetTokenID(token->ID());
            tokenPo->SetIsFirst(true);
            // This entry belongs to the room's list; XTokenUnLockCMD creates a separate one for
            // the player.
            XRoomDataMgr::SP()->MonsterTokens().push_back(tokenPo);
            XTokenUnLockCMD::Execute(token);
        }
    }
    XRoomDataMgr::SP()->RemoveMonsterCData(classroomDeskType);
    room->RemoveRoomMonsterPo(classroomDeskType);
    room->FurnitureAddGold(classroomDeskType, gold);
    XEventManager::SendEvent(XEvent::CB_MonsterLiveDesk, VLArgs::Of(classroomDeskType, gold));
}

void XMonsterLiveDeskCMD::Execute(const VLArgs& args) { Execute(args.GetInt(0), args.GetInt(1)); }
