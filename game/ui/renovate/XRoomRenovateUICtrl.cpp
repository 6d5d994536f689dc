/*
 * Reports the back button as a Room_ExiteRenovate event and leaves the rest to that event's
 * listeners; the controller doesn't close the screen itself. The tour entry goes in and out by
 * simulated taps, so it passes through the same listeners.
 */
#include "game/ui/renovate/XRoomRenovateUICtrl.h"

#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITree.h"
#include "framework/ui/VLUIMananger.h"
#include "game/event/XEventManager.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XGameUICtrl.h"

namespace {
// Entered and left through the real buttons, as a player does.
const bool s_Tour = XScreenTour::Register(
    XUIDefine::RoomRenovateUI, "renovation",
    [] {
        // Without the HUD controller or its view there is no button to aim at, and no tap is sent.
        if (auto* hud = VLUIMananger::SP()->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI); hud && hud->GetView())
            eng::InputSimulator::Tap(eng::UITree::ScreenPoint(hud->GetView()->RenovationBtn()->GetGameObject()));
    },
    [] {
        auto* ctrl = VLUIMananger::SP()->GetUICtrl<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI);
        if (ctrl && ctrl->GetView())
            eng::InputSimulator::Tap(eng::UITree::ScreenPoint(ctrl->GetView()->BackBtn()->GetGameObject()));
    },
    1.0f);
} // namespace

XRoomRenovateUICtrl::XRoomRenovateUICtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XRoomRenovateUI::RegisterTemplate();
}

// The listener captures nothing, so it doesn't depend on the controller's lifetime.
void XRoomRenovateUICtrl::created() {
    GetView()->BackBtn()->AddListener([] { XEventManager::SendEvent(XEvent::Room_ExiteRenovate, VLArgs::Of(true)); });
}
