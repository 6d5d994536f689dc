/*
 * Drives the panel from show to hide. A show takes the info object from the user data, refreshes
 * it from the player's record, then fills the view and checks its buttons. A click only sends an
 * event; stars and tokens are redrawn when the answer event arrives. The handlers share m_Vo,
 * which each show replaces.
 */
#include "game/ui/info/XTeacherInfoPanelCtrl.h"

#include "engine/core/Error.h"
#include "engine/ui/Button.h"
#include "game/config/XTeacherVo.h"
#include "game/event/XEventManager.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/info/XTeahcerInfoPanelVo.h"
#include "game/userdata/XMainDataMgr.h"

namespace {
using Handler = XEventManager::XEventHandler;

// Own is set here because Create leaves it false; without player data it stays false.
void TourShow(int32_t teacherId) {
    auto vo = XTeahcerInfoPanelVo::Create(teacherId);
    if (!vo) return;
    XMainUD* ud = XMainDataMgr::MainUD();
    vo->Own = ud && ud->HasTeacher(teacherId);
    XScreenTour::Show(XUIDefine::TeacherInfoPanel, vo);
}
const bool s_Tour = XScreenTour::Register(XUIDefine::TeacherInfoPanel, "teacher-info", [] { TourShow(20001); });
const bool s_TourLocked =
    XScreenTour::Register(XUIDefine::TeacherInfoPanel, "teacher-info-locked", [] { TourShow(20015); });
} // namespace

XTeacherInfoPanelCtrl::XTeacherInfoPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XTeacherInfoPanel::RegisterTemplate();
}

// Covers destruction while still shown, when hided has not yet removed the handlers that hold this
// object's pointer.
XTeacherInfoPanelCtrl::~XTeacherInfoPanelCtrl() {
    if (XEventManager::IsInitialised()) Subscribe(false);
}

void XTeacherInfoPanelCtrl::created() {
    XTeacherInfoPanel* view = GetView();
    // The listeners read m_Vo at click time, so one registration serves whichever teacher is shown
    // later.
    view->RewardBtn()->AddListener([this] {
        if (m_Vo && m_Vo->TeacherVo)
            XEventManager::SendEvent(XEvent::UD_TeacherReward, VLArgs::Of(m_Vo->TeacherVo->ID()));
    });
    view->UpgradeBtn()->AddListener([this] {
        if (m_Vo && m_Vo->TeacherVo)
            XEventManager::SendEvent(XEvent::UD_TeacherUpgrade, VLArgs::Of(m_Vo->TeacherVo->ID()));
    });
}

// Adding and removing run through the same four pairs, so the two lists cannot drift apart.
void XTeacherInfoPanelCtrl::Subscribe(bool on) {
    auto change = [on](const Handler& h, XEvent e) {
        on ? XEventManager::AddEvent(h, e) : XEventManager::RemoveEvent(h, e);
    };
    change(Handler(this, &XTeacherInfoPanelCtrl::OnTeacherReward), XEvent::CB_TeacherReward);
    change(Handler(this, &XTeacherInfoPanelCtrl::OnTeacherUpgrade), XEvent::CB_TeacherUpgrade);
    change(Handler(this, &XTeacherInfoPanelCtrl::OnMoney), XEvent::CB_Gold);
    change(Handler(this, &XTeacherInfoPanelCtrl::OnMoney), XEvent::CB_Prestige);
}

void XTeacherInfoPanelCtrl::showed() {
    Subscribe(true);
    const VLArgs* args = UserData();
    m_Vo = args && args->Size() > 0 && args->IsObject(0) ? args->GetShared<XTeahcerInfoPanelVo>(0) : nullptr;
    // Must come before ReadRecord, which dereferences m_Vo and its TeacherVo unchecked.
    if (!m_Vo || !m_Vo->TeacherVo) {
        eng::ErrorLog("teacher info: shown without a teacher; closing");
        clickCloseUI();
        return;
    }
    ReadRecord();
    XTeacherInfoPanel* view = GetView();
    view->SetData(m_Vo);
    view->CheckRewardBtn();
    view->CheckUpgradeBtn();
}

void XTeacherInfoPanelCtrl::hided() { Subscribe(false); }

// Leaves Level and Fragment as they were when the teacher is not owned or has no record.
void XTeacherInfoPanelCtrl::ReadRecord() {
    if (!m_Vo->Own) return;
    XMainUD* ud = XMainDataMgr::MainUD();
    auto po = ud ? ud->GetTeacherPo(m_Vo->TeacherVo->ID()) : nullptr;
    if (!po) return;
    m_Vo->Level = po->StarLevel();
    m_Vo->Fragment = po->Fragment();
}

void XTeacherInfoPanelCtrl::OnTeacherReward(const VLArgs& args) {
    // An answer without arguments is treated like -1: no token to add.
    const int32_t token = args.Size() > 0 ? args.GetInt(0) : -1;
    if (!m_Vo || token == -1) return;
    m_Vo->tokens.insert(token);
    if (XTeacherInfoPanel* view = GetView(); view && m_Vo->TeacherVo)
        view->FillTokens(m_Vo->Own, m_Vo->TeacherVo->Token());
}

void XTeacherInfoPanelCtrl::OnTeacherUpgrade(const VLArgs&) {
    XTeacherInfoPanel* view = GetView();
    if (!m_Vo || !m_Vo->TeacherVo || !view) return;
    // Comes before the redraw, since FillStars takes Level from m_Vo: level 2 with five upgrade
    // entries gives FillStars(2, 5).
    ReadRecord();
    view->UpdateUpgradeValue();
    view->FillStars(m_Vo->Level, static_cast<int32_t>(m_Vo->TeacherVo->Upgrade().size()));
}

void XTeacherInfoPanelCtrl::OnMoney(const VLArgs&) {
    addDeferredAction(eng::Delegate<void()>(this, &XTeacherInfoPanelCtrl::CheckButtons));
}

void XTeacherInfoPanelCtrl::CheckButtons() {
    XTeacherInfoPanel* view = GetView();
    // Runs after the event that queued it, so the panel may have been hidden in between.
    if (!view || !IsShow()) return;
    ++m_ButtonChecks;
    view->CheckRewardBtn();
    view->CheckUpgradeBtn();
}
