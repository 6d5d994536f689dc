#include "game/userdata/cmd/XMonsterSitDeskCMD.h"

#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XMonsterCData.h"

void XMonsterSitDeskCMD::Execute(const VLArgs& args) {
    XRoomUD* room = XRoomDataMgr::RoomUD();
    int32_t monsterID = args.GetInt(0);
    int32_t desk = args.GetInt(1);
    auto data = args.GetShared<XMonsterCData>(2);
    // A desk already taken, or a place that is not a desk of the room, would leave two seats.
    if (!room || !data || !room->GetFurniturePo(desk) || room->GetMonsterPo(desk)) return;
    auto seat = std::make_shared<XRoomMonsterPo>();
    seat->SetMonsterID(monsterID);
    seat->SetClassroomDeskType(desk);
    seat->SetTime(XUserDataHooks::Now());
    // The player record first, so the computing record finds it rather than a default one.
    XMainDataMgr::SP()->UnLockMonster(monsterID);
    data->Init(desk, seat, room->GetFurniturePo(desk));
    room->AddRoomMonsterPo(seat);
    XEventManager::SendEvent(XEvent::CB_MonsterSitDesk, VLArgs::Of(desk));
}
