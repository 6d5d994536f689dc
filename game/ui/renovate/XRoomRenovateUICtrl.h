// The controller of the renovation screen (screen 50002): its back button asks the room to leave
// renovation mode (Room_ExiteRenovate with true); the room then hides this screen and the HUD
// shows its hidden parts again. Registered once by XUIDefine; main thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/renovate/XRoomRenovateUI.h"

class XRoomRenovateUICtrl : public VLUICtrlTemplate<XRoomRenovateUI> {
public:
    explicit XRoomRenovateUICtrl(const VLUIVo& vo);

protected:
    void created() override;
};
