/*
 * Takes the player through the first card draw with two kinds of step. Some show a mask and act in
 * its callback; the others show none and wait, one by polling for a button and one by listening
 * for a screen to go. The waiting steps register under their own pointer and drop those
 * registrations in onDestroy.
 */
#include "game/guide/XCardSteps.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/event/VLEventManager.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIEvent.h"
#include "framework/ui/VLUIMananger.h"
#include "game/config/XGuideVo.h"
#include "game/event/XEventManager.h"
#include "game/guide/XGuideMaskPaneVo.h"
#include "game/guide/XGuideStepKit.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/recruitment/XRecruitmentDrawCard.h"
#include "game/ui/recruitment/XRecruitmentDrawCardCtrl.h"

namespace {
// Null when there is no UI manager, no controller for the id, or no view yet. Callers look the
// view up at the moment of use and test it.
XRecruitmentDrawCard* DrawCardView(int32_t uiid) {
    if (!VLUIMananger::Exists()) return nullptr;
    auto* ctrl = VLUIMananger::SP()->GetUICtrl<XRecruitmentDrawCardCtrl>(uiid);
    return ctrl ? ctrl->GetView() : nullptr;
}
} // namespace

void XCardStepA::updateMask() {
    auto req = request();
    req->Func = guarded([this] {
        // The tutorial's own draw: the certificate the button would spend stays with the player.
        XEventManager::SendEvent(XEvent::UD_GuideTeacherLottery, VLArgs::Of(1, true));
        // Follows the draw event, which is delivered synchronously, so its handlers run while the
        // recruitment screen is still up.
        XGuideStepKit::HideUI(XUIDefine::RecruitmentPanel);
        NextStep();
    });
    XGuideStepKit::ShowMask(req);
}

void XCardStepB::Execute() {
    // The same m_Ban goes to ReleaseBan in onDestroy, which pairs the two calls.
    XGuideStepKit::HoldBan(m_Ban);
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XCardStepB::check), this);
}

void XCardStepB::check(float) {
    if (!m_GuideVo) return;
    XRecruitmentDrawCard* view = DrawCardView(m_GuideVo->UIID());
    // The button must be active along with its parents; until then the schedule simply calls
    // again.
    if (!view || !view->RepeatBtn() || !view->RepeatBtn()->GetGameObject()->IsActiveInHierarchy()) return;
    // Stops the polling before moving on, so a later tick cannot advance the guide a second time.
    VLSchedule::SP()->RemoveSchedule(VLLoopHandler(this, &XCardStepB::check), this);
    NextStep();
}

void XCardStepB::onDestroy() {
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    XGuideStepKit::ReleaseBan(m_Ban);
}

void XCardStepC::updateMask() {
    auto req = request();
    req->Func = guarded([this] { NextStep(); });
    XGuideStepKit::ShowMask(req);
}

void XCardStepD::updateMask() {
    auto req = request();
    // Copied now, so the callback does not read m_GuideVo when the tap comes.
    const int32_t uiid = m_GuideVo->UIID();
    req->Func = guarded([this, uiid] {
        // Both buttons are hidden before the confirmation goes out. A missing view skips only the
        // hiding; the event is still sent and the guide moves on.
        if (XRecruitmentDrawCard* view = DrawCardView(uiid)) {
            if (view->RepeatBtn()) view->RepeatBtn()->GetGameObject()->SetActive(false);
            if (view->ConfirmBtn()) view->ConfirmBtn()->GetGameObject()->SetActive(false);
        }
        XEventManager::SendEvent(XEvent::UD_GuideTeacherLotteryConfirm, VLArgs());
        NextStep();
    });
    XGuideStepKit::ShowMask(req);
}

void XCardStepE::Execute() {
    // Listens for both hiding and destruction, as either means that the screen is gone.
    VLEventManager::SP()->AddEvent(VLUIEvent::UIHide, VLEventHandler(this, &XCardStepE::onScreenGone), this);
    VLEventManager::SP()->AddEvent(VLUIEvent::UIDestory, VLEventHandler(this, &XCardStepE::onScreenGone), this);
}

void XCardStepE::onScreenGone(const std::string&, const VLArgs& args) {
    // Events for other screens arrive here too. The first argument is checked to exist and be an
    // integer before it is compared with this step's screen id.
    if (!m_GuideVo || args.Empty() || !args.IsInt(0) || args.GetInt(0) != m_GuideVo->UIID()) return;
    NextStep();
}

void XCardStepE::onDestroy() {
    if (VLEventManager::Exists()) VLEventManager::SP()->RemoveAllEvent(this);
}
