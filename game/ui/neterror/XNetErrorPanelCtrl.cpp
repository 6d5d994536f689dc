#include "game/ui/neterror/XNetErrorPanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include "engine/core/Error.h"
#include "engine/ui/Button.h"

namespace {
// What a player sees when the time service does not answer.
const bool s_Tour = XScreenTour::Register(XUIDefine::NetErrorPanel, "network-error",
                                          [] { XScreenTour::Show(XUIDefine::NetErrorPanel); });
} // namespace

XNetErrorPanelCtrl::XNetErrorPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) { XNetErrorPanel::RegisterTemplate(); }

void XNetErrorPanelCtrl::created() {
    GetView()->ConfirmBtn()->AddListener([this] { ClickConfirm(); });
}

void XNetErrorPanelCtrl::ClickConfirm() {
    // Hidden before the request starts: a request that fails at once shows the panel again
    // through the completion handler, and must not be hidden right after by this click.
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(m_uivo.UIID));
    if (s_Retry) {
        s_Retry();
    } else {
        eng::ErrorLog("network-error panel: no retry handler; the button does nothing");
    }
}
