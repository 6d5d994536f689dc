/*
 * Keeps one amount, m_Gold, in step with the player's data and turns a press into a claim event.
 * Tick computes the amount and updates the label and buttons; the button listeners read it, and
 * Claim clears it. The timer is made once, restarted on each show and paused on hide.
 */
#include "game/ui/small/XRewardPanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/utility/VLUtility.h"
#include "game/event/XEventManager.h"
#include "game/room/XGameManager.h"
#include "game/room/gold/XSpawnItemFly.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"
#include "game/userdata/rule/XCalculationFormula.h"

namespace {
// The reward as the demo school has earned it since its last claim.
const bool s_Tour =
    XScreenTour::Register(XUIDefine::RewardPanel, "reward", [] { XScreenTour::Show(XUIDefine::RewardPanel); });
} // namespace

XRewardPanelCtrl::XRewardPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) { XRewardPanel::RegisterTemplate(); }

XRewardPanelCtrl::~XRewardPanelCtrl() {
    // The timer's handler points at this object, so it must be gone before the object is. The
    // Exists check covers a shutdown in which the scheduler went first.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void XRewardPanelCtrl::created() {
    // The check keeps a single timer if the view is created again for the same controller.
    if (!m_Schedule)
        m_Schedule = VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &XRewardPanelCtrl::Tick), this, 1.0f, true);
    XRewardPanel* view = GetView();
    view->m_NormalBtn->AddListener([this] {
        if (m_Gold > 0) Claim(false);
    });
    view->m_DoubleBtn->AddListener([this] {
        // Gold is checked at the press, before the video starts; the claim itself waits for the
        // callback, and a video not watched to the end claims nothing.
        if (m_Gold <= 0) return;
        XSmallPanelKit::ShowRewardedVideo(ADS_NAME, [this](bool watched) {
            if (watched) Claim(true);
        });
    });
}

void XRewardPanelCtrl::showed() {
    // Computes at once, since the timer alone would leave the previous amount on screen for up to
    // a second.
    Tick(0);
    if (m_Schedule) m_Schedule->ReStart();
}

void XRewardPanelCtrl::hided() {
    if (m_Schedule) m_Schedule->Pasue();
}

void XRewardPanelCtrl::Tick(float) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    const int64_t elapsed = XCalculationFormula::AdditionalElapsed(XUserDataHooks::Now(), ud->AdditionalTime());
    const auto& g = ud->GlobalAttributes();
    // Without global attributes both buffs count as 0. The amount is stored even when there is no
    // view to display it.
    m_Gold = XCalculateMonsterGold::AdditionalGold(g ? g->TeacbookIncomeBuff() : 0, g ? g->FurnitureIncomeBuff() : 0,
                                                   elapsed);
    if (XRewardPanel* view = GetView()) {
        view->m_GoldTxt->SetText(VLUtility::MoneyToString(m_Gold));
        XSmallPanelKit::SetInteractable(view->m_NormalBtn, m_Gold > 0);
        XSmallPanelKit::SetInteractable(view->m_DoubleBtn, m_Gold > 0);
    }
}

void XRewardPanelCtrl::Claim(bool doubled) {
    XRewardPanel* view = GetView();
    if (view) view->m_GoldTxt->SetText("0");
    if (view && XGameManager::Exists() && XGameManager::SP()->SpawnItemFly()) {
        const eng::Vec2 at = eng::UITree::ScreenPoint(view->m_Panel);
        XGameManager::SP()->SpawnItemFly()->GoldFly(FLY_SPRITE, XSpawnItemFly::ScreenToWorld(at));
    }
    // The event carries only the doubled flag, not the amount, so the figure shown here is not
    // what gets passed on.
    XEventManager::SendEvent(XEvent::UD_AdditionalReward, VLArgs::Of(doubled));
    m_Gold = 0;
}
