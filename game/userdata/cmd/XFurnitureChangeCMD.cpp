#include "game/userdata/cmd/XFurnitureChangeCMD.h"

#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/userdata/XRoomDataMgr.h"

void XFurnitureChangeCMD::Execute(const VLArgs& args) {
    XRoomUD* room = XRoomDataMgr::RoomUD();
    const XFurnitureVo* vo = XFurnitureVoCfgMgr::SP()->GetConfig(args.GetInt(0));
    // An unknown piece or a place the room does not have would throw in the room record.
    if (!room || !vo || !room->GetFurniturePo(vo->Type())) return;
    room->FurnitureChange(vo->Type(), vo->ID());
}
