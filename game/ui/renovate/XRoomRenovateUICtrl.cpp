#include "game/ui/renovate/XRoomRenovateUICtrl.h"

#include "engine/ui/Button.h"
#include "game/event/XEventManager.h"

XRoomRenovateUICtrl::XRoomRenovateUICtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XRoomRenovateUI::RegisterTemplate();
}

void XRoomRenovateUICtrl::created() {
    GetView()->BackBtn()->AddListener([] { XEventManager::SendEvent(XEvent::Room_ExiteRenovate, VLArgs::Of(true)); });
}
