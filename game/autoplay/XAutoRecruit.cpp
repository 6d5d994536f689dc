/*
 * Drives recruiting from what the screen shows: at each look Step checks the draw stage, the
 * certificate shop and the recruitment panel in that order, and gives the first one up at most one
 * press. A screen handled this way ends the look with true. With none up, the HUD button opens the
 * panel once the interval has passed and a certificate is held or affordable. Between looks,
 * s_InShop and the timer carry the progress.
 */
#include "game/autoplay/XAutoRecruit.h"

#include "game/autoplay/XAutoPress.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITree.h"
#include "framework/ui/VLUIMananger.h"
#include "framework/ui/widget/VLEventTriggerListener.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XGameUI.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/ui/recruitment/XRecruitmentDrawCardCtrl.h"
#include "game/ui/recruitment/XRecruitmentPanelCtrl.h"
#include "game/ui/small/XCertificatePanel.h"
#include "game/ui/small/XCertificatePanelCtrl.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XMaterialMgr.h"

namespace {
bool Active(const eng::Component* c) { return c && c->GetGameObject()->IsActiveInHierarchy(); }
} // namespace

void XAutoRecruit::Reset() {
    // Starts as if the interval had already passed, so the first visit need not wait for it.
    s_SinceRecruit = RECRUIT_INTERVAL;
    s_InShop = false;
    s_Stats = Stats{0, 0, 0, 0, 0};
}

bool XAutoRecruit::CanBuyCertificate() {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud || !VLUIMananger::SP()->GetUICtrl<XCertificatePanelCtrl>(XUIDefine::CertificatePanel)) return false;
    const int64_t price = XCalculationFormula::CertificateGoldPrice(ud->DailyCertificateGoldCount());
    // A negative price is refused first, because a balance of 0 or more would pass the comparison
    // with it.
    return price >= 0 && ud->Gold() >= price;
}

bool XAutoRecruit::Step(float elapsed) {
    s_SinceRecruit += elapsed;
    auto* ui = VLUIMananger::Exists() ? VLUIMananger::SP() : nullptr;
    if (!ui || !XMainDataMgr::MainUD()) return false;

    auto* draw = ui->GetUICtrl<XRecruitmentDrawCardCtrl>(XUIDefine::RecruitmentDrawCard);
    if (draw && draw->IsShow() && draw->GetView()) {
        XRecruitmentDrawCard* view = draw->GetView();
        if (Active(view->ConfirmBtn())) {
            if (XAutoPress::Press(view->ConfirmBtn()->GetGameObject())) {
                ++s_Stats.confirms;
                // Counted only when the press landed, so a look that finds the button covered adds
                // nothing.
                for (const auto& card : draw->CardVos())
                    if (card.type() == XRecruitmentCardEnum::Teacher) ++s_Stats.teachers;
            }
        } else if (Active(view->TouchLayer())) {
            if (XAutoPress::Press(view->TouchLayer()->GetGameObject())) ++s_Stats.closed;
        }
        // Dealing or turning: the stage covers the room.
        return true;
    }

    auto* shop = ui->GetUICtrl<XCertificatePanelCtrl>(XUIDefine::CertificatePanel);
    // Only a visit this bot started: with a certificate in hand it has nothing to buy.
    if (shop && shop->IsShow() && shop->GetView() && s_InShop) {
        XCertificatePanel* view = shop->GetView();
        // One certificate per visit, then back to the panel, whose draw button now follows.
        if (XMaterialMgr::CertificateNum() < 1 && view->m_BuyBtn->IsInteractable()) {
            if (XAutoPress::Press(view->m_BuyBtn->GetGameObject())) ++s_Stats.bought;
        } else if (XAutoPress::Press(view->m_CloseBtn->GetGameObject())) {
            // Cleared only when the close press landed; until then the next look comes back here
            // and tries again.
            s_InShop = false;
        }
        return true;
    }
    // Reached when the shop is not up or the bot did not open it. A flag left over from a shop
    // that closed some other way must not claim a later visit.
    s_InShop = false;

    auto* panel = ui->GetUICtrl<XRecruitmentPanelCtrl>(XUIDefine::RecruitmentPanel);
    if (panel && panel->IsShow() && panel->GetView()) {
        XRecruitmentPanel* view = panel->GetView();
        if (view->SingleBtn()->IsInteractable()) {
            if (XAutoPress::Press(view->SingleBtn()->GetGameObject())) {
                ++s_Stats.draws;
                // The interval runs from a draw, not from opening the panel.
                s_SinceRecruit = 0;
            }
        } else if (CanBuyCertificate()) {
            // The flag follows the press, so a covered button does not leave the bot believing it
            // opened the shop.
            s_InShop = XAutoPress::Press(view->CertificateBtn()->GetGameObject());
        } else {
            XAutoPress::Press(view->CloseBtn()->GetGameObject());
        }
        return true;
    }

    // Opening needs a certificate in hand or the gold for one; without either the visit could not
    // lead to a draw.
    if (s_SinceRecruit < RECRUIT_INTERVAL || (XMaterialMgr::CertificateNum() < 1 && !CanBuyCertificate())) return false;
    auto* hud = ui->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI);
    if (!hud || !hud->GetView()) return false;
    // Only when nothing covers the HUD's button (another screen open, renovation).
    return XAutoPress::Press(hud->GetView()->RecruitmentBtn()->GetGameObject());
}
