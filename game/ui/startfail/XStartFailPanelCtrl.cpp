#include "game/ui/startfail/XStartFailPanelCtrl.h"

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "game/launch/LaunchBehaviour.h"

XStartFailPanelCtrl::XStartFailPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XStartFailPanel::RegisterTemplate();
}

void XStartFailPanelCtrl::created() {
    GetView()->RetryBtn()->AddListener([this] { ClickRetry(); });
    GetView()->QuitBtn()->AddListener([] { eng::Application::Get().RequestQuit(LaunchBehaviour::EXIT_START_FAILED); });
}

void XStartFailPanelCtrl::showed() { GetView()->SetMessage(LaunchBehaviour::StartFailure()); }

void XStartFailPanelCtrl::ClickRetry() {
    // Hidden first: a retry that fails again shows the panel anew with the new reason.
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(m_uivo.UIID));
    LaunchBehaviour::RetryStart();
}
