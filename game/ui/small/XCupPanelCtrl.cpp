#include "game/ui/small/XCupPanelCtrl.h"

#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"

namespace {
using Handler = XEventManager::XEventHandler;
}

XCupPanelCtrl::XCupPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XCupPanel::RegisterTemplate();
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
    const XSchoolLevelVo* level = ud ? (*XSchoolLevelVoCfgMgr::SP())[ud->SchoolLevel()] : nullptr;
    if (!level) {
        // A level beyond the table has nothing to celebrate; the panel must not stay stuck.
        eng::Log::Error("[ERROR] cup: school level {} is not in the level table", ud ? ud->SchoolLevel() : -1);
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(m_uivo.UIID));
        return;
    }
    GetView()->Play(*level);
}
