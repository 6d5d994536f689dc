#include "game/ui/startfail/XStartFailPanelCtrl.h"

#include "engine/app/Application.h"
#include "engine/ui/Button.h"

XStartFailPanelCtrl::XStartFailPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XStartFailPanel::RegisterTemplate();
}

void XStartFailPanelCtrl::created() {
    GetView()->RetryBtn()->AddListener([this] { ClickRetry(); });
    GetView()->QuitBtn()->AddListener([] { eng::Application::Get().RequestQuit(s_QuitExitCode); });
}

void XStartFailPanelCtrl::showed() {
    if (s_Message) GetView()->SetMessage(s_Message());
}

void XStartFailPanelCtrl::ClickRetry() {
    // Hidden first: a retry that fails again shows the panel anew with the new reason.
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(m_uivo.UIID));
    if (s_Retry) s_Retry();
}
