/*
 * Connects the textbook panel to the player data by events. A press on the button sends an upgrade
 * request with the textbook's id and changes nothing on screen; the texts follow when the upgrade
 * event comes back. Listening starts in showed and ends in hided, and showed refills the one data
 * object that the view points to.
 */
#include "game/ui/info/XTeacbookInfoPanelCtrl.h"

#include "engine/core/Error.h"
#include "engine/ui/Button.h"
#include "game/config/XTeacbookVo.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainPo.h"

namespace {
using Handler = XEventManager::XEventHandler;
// Registered while the program's statics are set up; the steps inside run later, and show the
// panel only if textbook 8001 has both a row and a player record.
const bool s_Tour = XScreenTour::Register(XUIDefine::TeacbookInfoPanel, "textbook-info", [] {
    XMainUD* ud = XMainDataMgr::MainUD();
    auto po = ud ? ud->GetTeacbookPo(8001) : nullptr;
    if (const XTeacbookVo* vo = XTeacbookVoCfgMgr::SP()->GetConfig(8001); vo && po)
        XScreenTour::Show(XUIDefine::TeacbookInfoPanel, vo, po);
});
} // namespace

XTeacbookInfoPanelCtrl::XTeacbookInfoPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XTeacbookInfoPanel::RegisterTemplate();
}

XTeacbookInfoPanelCtrl::~XTeacbookInfoPanelCtrl() {
    // At shutdown the event manager may already be gone, so it is asked first.
    if (XEventManager::IsInitialised()) Subscribe(false);
}

void XTeacbookInfoPanelCtrl::created() {
    XTeacbookInfoPanel* view = GetView();
    // The id is read from m_Vo at the press and not captured here, so this one listener serves
    // whichever textbook is shown.
    view->UpgradeBtn()->AddListener([this] {
        if (m_Vo.TeacbookVo) XEventManager::SendEvent(XEvent::UD_TeacbookUpgrade, VLArgs::Of(m_Vo.TeacbookVo->ID()));
    });
}

// Adding and removing go through the same list, so an event added here is also taken off again.
void XTeacbookInfoPanelCtrl::Subscribe(bool on) {
    auto change = [on](const Handler& h, XEvent e) {
        on ? XEventManager::AddEvent(h, e) : XEventManager::RemoveEvent(h, e);
    };
    change(Handler(this, &XTeacbookInfoPanelCtrl::OnTeacbookUpgrade), XEvent::CB_TeacbookUpgrade);
    change(Handler(this, &XTeacbookInfoPanelCtrl::OnMoney), XEvent::CB_Gold);
    change(Handler(this, &XTeacbookInfoPanelCtrl::OnMoney), XEvent::CB_Prestige);
}

void XTeacbookInfoPanelCtrl::showed() {
    Subscribe(true);
    const VLArgs* args = UserData();
    // Size and kind are tested before each read, so a call with too few or wrong arguments ends in
    // the error branch below.
    const XTeacbookVo* vo = args && args->Size() > 0 && args->IsObject(0) ? args->GetPtr<XTeacbookVo>(0) : nullptr;
    auto po = args && args->Size() > 1 && args->IsObject(1) ? args->GetShared<XTeacbookPo>(1) : nullptr;
    if (!vo || !po) {
        eng::ErrorLog("textbook info: shown without a textbook and its record; closing");
        clickCloseUI();
        return;
    }
    m_Vo.Fill(vo, std::move(po));
    GetView()->SetData(&m_Vo);
    GetView()->CheckUpgradeBtn();
}

void XTeacbookInfoPanelCtrl::hided() { Subscribe(false); }

void XTeacbookInfoPanelCtrl::OnTeacbookUpgrade(const VLArgs&) {
    if (XTeacbookInfoPanel* view = GetView()) {
        view->UpdateLevelInfo();
        view->CheckUpgradeBtn();
    }
}

void XTeacbookInfoPanelCtrl::OnMoney(const VLArgs&) {
    addDeferredAction(eng::Delegate<void()>(this, &XTeacbookInfoPanelCtrl::CheckButton));
}

void XTeacbookInfoPanelCtrl::CheckButton() {
    XTeacbookInfoPanel* view = GetView();
    // The check was put off, so the panel may have been hidden since the money changed.
    if (!view || !IsShow()) return;
    ++m_ButtonChecks;
    view->CheckUpgradeBtn();
}
