/*
 * Checks that the room and the place's record exist, then hands whatever FurnitureCollectGold
 * returns to XGoldCMD.
 */
#include "game/userdata/cmd/XFurnitureCollectGoldCMD.h"

#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/cmd/XGoldCMD.h"

void XFurnitureCollectGoldCMD::Execute(const VLArgs& args) {
    XRoomUD* room = XRoomDataMgr::RoomUD();
    int32_t type = args.GetInt(0);
    if (!room || !room->GetFurniturePo(type)) return;
    XGoldCMD::Execute(room->FurnitureCollectGold(type));
}
