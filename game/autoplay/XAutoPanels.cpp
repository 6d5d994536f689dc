/*
 * Polls four panels in a fixed order and answers the first one shown with one press at most. A
 * shown panel makes Step return true even when the press did not land, so the room is left alone
 * and the next look tries again. Only with none of them up does the reward timer decide whether to
 * press the HUD's reward button.
 */
#include "game/autoplay/XAutoPanels.h"

#include "game/autoplay/XAutoPress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/VLUIMananger.h"
#include "game/autoplay/XAutoRecruit.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/ui/small/XCupPanelCtrl.h"
#include "game/ui/small/XOfflineIncomePanelCtrl.h"
#include "game/ui/small/XRewardPanelCtrl.h"
#include "game/ui/small/XTokenPopPanelCtrl.h"

namespace {
// The callers use GetView() without a test, so a controller whose view is null has to count as not
// shown.
template <typename TCtrl> TCtrl* Shown(VLUIMananger* ui, int32_t id) {
    auto* ctrl = ui->GetUICtrl<TCtrl>(id);
    return ctrl && ctrl->IsShow() && ctrl->GetView() ? ctrl : nullptr;
}
} // namespace

void XAutoPanels::Reset() {
    s_SinceReward = 0;
    s_Stats = Stats{0, 0};
}

bool XAutoPanels::Step(float elapsed) {
    s_SinceReward += elapsed;
    auto* ui = VLUIMananger::Exists() ? VLUIMananger::SP() : nullptr;
    if (!ui) return false;

    if (auto* cup = Shown<XCupPanelCtrl>(ui, XUIDefine::CupPanel)) {
        // During the celebration there is nothing to press; the cup holds the room.
        if (cup->GetView()->Ban() && XAutoPress::Press(cup->GetView()->m_CloseBtn->GetGameObject())) ++s_Stats.popups;
        return true;
    }
    if (auto* offline = Shown<XOfflineIncomePanelCtrl>(ui, XUIDefine::OfflineIncomePanel)) {
        if (XAutoPress::Press(offline->GetView()->m_ConfirmBtn->GetGameObject())) ++s_Stats.popups;
        return true;
    }
    if (auto* token = Shown<XTokenPopPanelCtrl>(ui, XUIDefine::TokenPopPanel)) {
        if (XAutoPress::Press(token->GetView()->m_ConfirmBtn->GetGameObject())) ++s_Stats.popups;
        return true;
    }
    if (auto* reward = Shown<XRewardPanelCtrl>(ui, XUIDefine::RewardPanel)) {
        XRewardPanel* view = reward->GetView();
        // Claims only while there is gold to take and the button accepts a press; otherwise it
        // presses close, which the statistics leave out.
        if (reward->Gold() > 0 && view->m_NormalBtn->IsInteractable()) {
            if (XAutoPress::Press(view->m_NormalBtn->GetGameObject())) ++s_Stats.rewards;
        } else {
            XAutoPress::Press(view->m_CloseBtn->GetGameObject());
        }
        return true;
    }
    if (s_SinceReward < REWARD_INTERVAL) return false;
    auto* hud = ui->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI);
    if (!hud || !hud->GetView()) return false;
    // The timer restarts only after a press that landed, so a covered button is tried again at the
    // next look instead of 300 s later.
    if (!XAutoPress::Press(hud->GetView()->RewardBtn()->GetGameObject())) return false;
    s_SinceReward = 0;
    return true;
}
