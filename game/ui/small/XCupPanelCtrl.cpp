/*
 * Opens the cup celebration when the school level changes and tells the view which level to play.
 * OnSchoolLevel just requests the screen; showed then looks the level up and calls Play. The level
 * is read from the user data at show time and not from the event, so the current one is
 * celebrated.
 */
#include "game/ui/small/XCupPanelCtrl.h"
#include "framework/ui/VLUIMananger.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include "engine/core/Error.h"
#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"

namespace {
using Handler = XEventManager::XEventHandler;
// The celebration of the demo school's level, taken once its box has come up.
const bool s_Tour = XScreenTour::Register(
    XUIDefine::CupPanel, "cup", [] { XScreenTour::Show(XUIDefine::CupPanel); },
    [] {
        // This goes through the view's gated CloseView, so the time given below must outlast the
        // entrance: 1.5 + 0.5 + 0.4 = 2.4 s against 2 s.
        if (auto* cup = VLUIMananger::SP()->GetUICtrl<XCupPanelCtrl>(XUIDefine::CupPanel))
            if (cup->GetView()) cup->GetView()->CloseView();
    },
    XCupPanel::FADE_TIME + XCupPanel::GROW_TIME + 0.4f);
} // namespace

XCupPanelCtrl::XCupPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XCupPanel::RegisterTemplate();
    // Subscribing here instead of in created matters because the event is what opens the screen,
    // so it must be heard before any view exists.
    if (XEventManager::IsInitialised())
        XEventManager::AddEvent(Handler(this, &XCupPanelCtrl::OnSchoolLevel), XEvent::CB_SchoolLevel);
}

XCupPanelCtrl::~XCupPanelCtrl() {
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(Handler(this, &XCupPanelCtrl::OnSchoolLevel), XEvent::CB_SchoolLevel);
}

void XCupPanelCtrl::OnSchoolLevel(const VLArgs&) {
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(m_uivo.UIID));
}

void XCupPanelCtrl::showed() {
    XMainUD* ud = XMainDataMgr::MainUD();
    // Missing user data and a missing table row both end as null; the log tells them apart by
    // printing -1 for the former.
    const XSchoolLevelVo* level = ud ? (*XSchoolLevelVoCfgMgr::SP())[ud->SchoolLevel()] : nullptr;
    if (!level) {
        // A level beyond the table has nothing to celebrate; the panel must not stay stuck.
        eng::ErrorLog("cup: school level {} is not in the level table", ud ? ud->SchoolLevel() : -1);
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(m_uivo.UIID));
        return;
    }
    GetView()->Play(*level);
}
