/*
 * Connects the main HUD to the event bus. created() subscribes four handlers, wires the buttons,
 * then calls three of those handlers by hand for the first fill, so the opening values and later
 * events take one path. The subscriptions can outlast a view, so the handlers fetch it through
 * GetView() and check it on each call. m_Scene lives in the controller, and SceneUpdate() turns it
 * into a room event and the visibility of the two arrow buttons.
 */
#include "game/ui/main/XGameUICtrl.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "framework/ui/VLUIMananger.h"
#include "framework/utility/VLUtility.h"
#include "game/event/XEventManager.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XUIStyle.h"
#include "game/userdata/XMainDataMgr.h"

namespace {
using Handler = XEventManager::XEventHandler;
// The HUD over the demo room, as the game opens; it stays on screen for the rest of the tour.
const bool s_Tour = XScreenTour::Register(
    XUIDefine::GameUI, "hud", [] {}, [] {});
} // namespace

XGameUICtrl::XGameUICtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) { XGameUI::RegisterTemplate(); }

XGameUICtrl::~XGameUICtrl() {
    // The subscriptions last as long as the controller; the bus may outlive it in tests.
    if (!XEventManager::IsInitialised()) return;
    // Each Handler is built from the same object and method as in created(), so that it matches
    // the entry added there. A new subscription in created() needs its line here too, or the bus
    // would keep a call into a destroyed controller.
    XEventManager::RemoveEvent(Handler(this, &XGameUICtrl::OnGold), XEvent::CB_Gold);
    XEventManager::RemoveEvent(Handler(this, &XGameUICtrl::OnPrestige), XEvent::CB_Prestige);
    XEventManager::RemoveEvent(Handler(this, &XGameUICtrl::OnExiteRenovate), XEvent::Room_ExiteRenovate);
    XEventManager::RemoveEvent(Handler(this, &XGameUICtrl::OnSchoolLevel), XEvent::CB_SchoolLevel);
}

// Uses no controller state, so the button lambdas that call it capture nothing.
void XGameUICtrl::OpenScreen(int32_t uiid) {
    if (!VLUIMananger::SP()->GetUICtrl(uiid)) {
        eng::Log::Warn("screen {} is not built: {}", uiid, COMING_SOON);
        XEventManager::SendEvent(XEvent::AlertPop, VLArgs::Of(COMING_SOON));
        return;
    }
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(uiid));
}

void XGameUICtrl::created() {
    // A view built again after a scene change subscribes the same handlers, which adds nothing.
    XEventManager::AddEvent(Handler(this, &XGameUICtrl::OnGold), XEvent::CB_Gold);
    XEventManager::AddEvent(Handler(this, &XGameUICtrl::OnPrestige), XEvent::CB_Prestige);
    XEventManager::AddEvent(Handler(this, &XGameUICtrl::OnExiteRenovate), XEvent::Room_ExiteRenovate);
    XEventManager::AddEvent(Handler(this, &XGameUICtrl::OnSchoolLevel), XEvent::CB_SchoolLevel);

    XGameUI* view = GetView();
    view->FeaturesPanel()->SetActive(false);

    view->PrestigeBtn()->AddListener([] { OpenScreen(XUIDefine::SchoolLevelPanel); });
    view->RewardBtn()->AddListener([] { OpenScreen(XUIDefine::RewardPanel); });
    // The view is looked up at click time rather than captured, because it can be built again
    // while the controller lives on.
    view->FeaturesBtn()->AddListener([this] {
        if (XGameUI* v = GetView()) v->FeaturesPanel()->SetActive(!v->FeaturesPanel()->IsActiveSelf());
    });
    view->RecruitmentBtn()->AddListener([] { OpenScreen(XUIDefine::RecruitmentPanel); });
    view->StoreBtn()->AddListener([] { OpenScreen(XUIDefine::TeachingPanel); });
    view->EducationBtn()->AddListener([] { OpenScreen(XUIDefine::EducationPanel); });
    view->RenovationBtn()->AddListener([this] { ClickRenovation(); });
    view->NextSceneBtn()->AddListener([this] { ChangeScene(+1); });
    view->PrevSceneBtn()->AddListener([this] { ChangeScene(-1); });
    view->ExpatriateBtn()->AddListener([] { OpenScreen(XUIDefine::WorkPanel); });
    view->IllustrationBtn()->AddListener([] { OpenScreen(XUIDefine::IllustrationPanel); });
    view->MaterialBtn()->AddListener([] { OpenScreen(XUIDefine::MaterialPanel); });
    view->SetupBtn()->AddListener([] { OpenScreen(XUIDefine::SetupPanel); });

    // The first fill reads the record once; from then on only the CB_ results write the texts.
    if (XMainUD* main = XMainDataMgr::MainUD()) {
        // The handlers read argument 0 with GetLong, so the record's values are passed as int64_t.
        OnPrestige(VLArgs::Of(static_cast<int64_t>(main->Prestige())));
        OnGold(VLArgs::Of(static_cast<int64_t>(main->Gold())));
        // Empty arguments will do: this handler ignores them and reads the level from the record.
        OnSchoolLevel(VLArgs());
    } else {
        eng::Log::Warn("HUD: no player record yet; the counters start at 0");
    }
    // Runs even without a record. A rebuilt view gets its arrows from the m_Scene the controller
    // kept, not from 0.
    SceneUpdate();
}

void XGameUICtrl::OnGold(const VLArgs& args) {
    if (XGameUI* view = GetView())
        XUIStyle::SetFittedText(view->GoldText(), VLUtility::MoneyToString(args.GetLong(0)), XGameUI::COUNTER_FONT);
}

void XGameUICtrl::OnPrestige(const VLArgs& args) {
    if (XGameUI* view = GetView())
        XUIStyle::SetFittedText(view->PrestigeText(), VLUtility::MoneyToString(args.GetLong(0)), XGameUI::COUNTER_FONT);
}

void XGameUICtrl::OnSchoolLevel(const VLArgs&) {
    XGameUI* view = GetView();
    XMainUD* main = XMainDataMgr::MainUD();
    if (view && main) view->SetSchoolLevel(main->SchoolLevel());
}

void XGameUICtrl::OnExiteRenovate(const VLArgs&) {
    if (XGameUI* view = GetView()) view->SetUIVisible(true);
}

// Hides the HUD first, then announces the mode; Room_ExiteRenovate brings the HUD back through
// OnExiteRenovate().
void XGameUICtrl::ClickRenovation() {
    if (XGameUI* view = GetView()) view->SetUIVisible(false);
    XEventManager::SendEvent(XEvent::Room_EnterRenovate, VLArgs());
}

// Does no clamping itself: m_Scene stays within 0 to LAST_SCENE because SceneUpdate() hides the
// arrow that would step past an end.
void XGameUICtrl::ChangeScene(int32_t delta) {
    m_Scene += delta;
    SceneUpdate();
}

// The event goes out before the view is checked, so the room follows m_Scene even when there is no
// view.
void XGameUICtrl::SceneUpdate() {
    XEventManager::SendEvent(XEvent::Room_ChangeScene, VLArgs::Of(m_Scene));
    if (XGameUI* view = GetView()) {
        // With LAST_SCENE at 1, scene 0 shows only the next arrow and scene 1 only the previous
        // one.
        view->PrevSceneBtn()->GetGameObject()->SetActive(m_Scene > 0);
        view->NextSceneBtn()->GetGameObject()->SetActive(m_Scene < LAST_SCENE);
    }
}
