/*
 * Keeps the draw buttons in step with the certificate count and sends the player's draw to the
 * lottery. The count is followed only between showed() and hided(), so each showing starts with a
 * fresh read. A draw goes out as an event and its answer is not awaited here.
 */
#include "game/ui/recruitment/XRecruitmentPanelCtrl.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/event/XEventManager.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/info/XInfoFrame.h"
#include "game/userdata/rule/XMaterialMgr.h"

namespace {
using Handler = XEventManager::XEventHandler;
const bool s_Tour = XScreenTour::Register(XUIDefine::RecruitmentPanel, "recruitment",
                                          [] { XScreenTour::Show(XUIDefine::RecruitmentPanel); });
} // namespace

XRecruitmentPanelCtrl::XRecruitmentPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XRecruitmentPanel::RegisterTemplate();
}

// Covers destruction while the panel is still shown, when hided() has not unsubscribed. The bus
// may already be gone by then.
XRecruitmentPanelCtrl::~XRecruitmentPanelCtrl() {
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(Handler(this, &XRecruitmentPanelCtrl::OnCertificate), XEvent::CB_Certificate);
}

void XRecruitmentPanelCtrl::created() {
    XRecruitmentPanel* view = GetView();
    view->SingleBtn()->AddListener([this] { Draw(1); });
    view->FiveBtn()->AddListener([this] { Draw(5); });
    view->CertificateBtn()->AddListener(
        [] { VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::CertificatePanel)); });
}

// The refresh is needed as well as the subscription, because changes made while the panel was
// hidden were not heard.
void XRecruitmentPanelCtrl::showed() {
    XEventManager::AddEvent(Handler(this, &XRecruitmentPanelCtrl::OnCertificate), XEvent::CB_Certificate);
    UpdateButtons();
}

void XRecruitmentPanelCtrl::hided() {
    XEventManager::RemoveEvent(Handler(this, &XRecruitmentPanelCtrl::OnCertificate), XEvent::CB_Certificate);
}

void XRecruitmentPanelCtrl::OnCertificate(const VLArgs&) { UpdateButtons(); }

// Each button needs its full price: with 3 certificates the single draw can be pressed and the
// five-card draw can't, while 5 allow both.
void XRecruitmentPanelCtrl::UpdateButtons() {
    XRecruitmentPanel* view = GetView();
    if (!view) return;
    const int32_t n = XMaterialMgr::CertificateNum();
    XInfoFrame::SetPressable(view->SingleAction(), n > 0, "证书不足", "x1");
    XInfoFrame::SetPressable(view->FiveAction(), n > 4, "证书不足", "x5");
    view->CountTxt()->SetText("证书: " + std::to_string(n));
}

// With 4 certificates, Draw(5) returns and leaves the panel open. No certificate is deducted here.
// The false marks a draw from this panel, where the redraw after a video sends true.
void XRecruitmentPanelCtrl::Draw(int32_t count) {
    // The button may have been pressed on the frame the count fell; the rule is checked again.
    if (XMaterialMgr::CertificateNum() < count) return;
    XEventManager::SendEvent(XEvent::UD_TeacherLottery, VLArgs::Of(count, false));
    clickCloseUI();
}
