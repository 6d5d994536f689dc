#include "game/ui/startfail/XStartFailPanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include "engine/app/Application.h"
#include "engine/ui/Button.h"

namespace {
// A start that cannot bring the saves up, with a sample reason and place.
const bool s_Tour = XScreenTour::Register(XUIDefine::StartFailPanel, "start-failed", [] {
    XStartFailPanelCtrl::SetHandlers(
        [] { return std::string("存档无法读取\nXMainData.vl 不是普通文件\n存档文件夹：~/.local/share/monsterschool"); },
        [] {}, 1);
    XScreenTour::Show(XUIDefine::StartFailPanel);
});
} // namespace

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
