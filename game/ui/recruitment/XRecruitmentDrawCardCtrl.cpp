/*
 * Turns lottery answers into a deal and then a reveal. An answer fills m_CardVos and sets
 * m_IsConfirm; StartDeal then plays the deck animation, whose "Card" events add cards and whose
 * end events either ask for another round, offer the choice or start the reveal. The reveal is a
 * chain in which each turned card's callback starts the next. m_Count serves both phases, first as
 * cards dealt and then as cards turned. DestroyCards raises m_Generation, which makes callbacks
 * and videos begun before it do nothing.
 */
#include "game/ui/recruitment/XRecruitmentDrawCardCtrl.h"

#include <memory>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/widget/VLEventTriggerListener.h"
#include "game/ads/AdsUtils.h"
#include "game/event/XEventManager.h"
#include "game/room/furniture/XAnimatorEvent.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/recruitment/XRecruitmentCard.h"
#include "game/userdata/rule/XTeacherLotteryConfirmMSG.h"

namespace {

using Handler = XEventManager::XEventHandler;

// The tour shows the screen's own answers (no draw is made): five cards dealt to the choice, then
// a confirmation of every reward kind turned over.
const bool s_TourDeal = XScreenTour::Register(
    XUIDefine::RecruitmentDrawCard, "card-draw",
    [] {
        XEventManager::SendEvent(
            XEvent::CB_TeacherLottery,
            VLArgs::Of(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{20001, 20010, 20014, 20005, 20009}),
                       false));
    },
    {}, 4.0f);
const bool s_TourReveal = XScreenTour::Register(
    XUIDefine::RecruitmentDrawCard, "card-draw-revealed",
    [] {
        // The same five ids in the same order as the deal above, because results are matched to
        // cards by index.
        auto msgs = std::make_shared<std::vector<XTeacherLotteryConfirmMSG>>(std::vector<XTeacherLotteryConfirmMSG>{
            {20001, 0, 0, 0}, {20010, 1, 2, 0}, {20014, 0, 0, 0}, {20005, 2, 2, 9003}, {20009, 1, 2, 0}});
        XEventManager::SendEvent(XEvent::CB_TeacherLotteryConfirm, VLArgs::Of(msgs));
    },
    {}, 8.0f);

// A function-local static, so the hook exists at its first use whatever the order of static
// initialisation.
XRecruitmentDrawCardCtrl::VideoRequest& VideoHook() {
    static XRecruitmentDrawCardCtrl::VideoRequest hook;
    return hook;
}

void RequestVideo(const std::string& name, std::function<void(bool)> done) {
    if (VideoHook()) {
        VideoHook()(name, std::move(done));
        return;
    }
    AdsUtils::SP()->ShowRewardedVideo(name, std::move(done));
}

} // namespace

// Subscribes for the controller's whole life and not just while shown, because an answer has to
// open the screen when it is hidden. Without a bus the template is still registered, so the screen
// can be shown by other means.
XRecruitmentDrawCardCtrl::XRecruitmentDrawCardCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XRecruitmentDrawCard::RegisterTemplate();
    m_Cards.reserve(XRecruitmentDrawCard::MULTI);
    m_CardVos.reserve(XRecruitmentDrawCard::MULTI);
    if (!XEventManager::IsInitialised()) {
        eng::Log::Warn("card draw: no game bus yet; lottery answers will not open the screen");
        return;
    }
    XEventManager::AddEvent(Handler(this, &XRecruitmentDrawCardCtrl::OnTeacherLottery), XEvent::CB_TeacherLottery);
    XEventManager::AddEvent(Handler(this, &XRecruitmentDrawCardCtrl::OnTeacherLotteryConfirm),
                            XEvent::CB_TeacherLotteryConfirm);
}

// The bus may be gone before the controller at shutdown, hence the check. The handlers are rebuilt
// from the same object and methods that were subscribed.
XRecruitmentDrawCardCtrl::~XRecruitmentDrawCardCtrl() {
    if (!XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XRecruitmentDrawCardCtrl::OnTeacherLottery), XEvent::CB_TeacherLottery);
    XEventManager::RemoveEvent(Handler(this, &XRecruitmentDrawCardCtrl::OnTeacherLotteryConfirm),
                               XEvent::CB_TeacherLotteryConfirm);
}

void XRecruitmentDrawCardCtrl::SetVideoRequest(VideoRequest request) { VideoHook() = std::move(request); }

void XRecruitmentDrawCardCtrl::created() {
    XRecruitmentDrawCard* view = GetView();
    view->RepeatBtn()->AddListener([this] { ClickRepeat(); });
    view->ConfirmBtn()->AddListener([this] { ClickConfirm(); });
    view->TouchLayer()->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { clickCloseUI(); });
    if (XAnimatorEvent* relay = view->AnimatorEvent())
        m_AnimatorListener = relay->AddListener([this](const std::string& name) { OnAnimationEvent(name); });
}

// The touch layer has to be switched off before StartDeal, which switches it on for an empty draw.
// In the other order an empty draw would leave neither buttons nor a layer to close the screen
// with.
void XRecruitmentDrawCardCtrl::showed() {
    ShowChoice(false);
    GetView()->TouchLayer()->GetGameObject()->SetActive(false);
    StartDeal();
}

// DestroyCards also makes a pending reveal or video stale. With the card data cleared, a showing
// without a new answer counts as an empty draw.
void XRecruitmentDrawCardCtrl::hided() {
    DestroyCards();
    m_CardVos.clear();
    m_Count = 0;
    m_Total = 0;
}

// A missing or wrongly typed list is logged and changes nothing, while an empty list is a valid
// draw of no cards. The data is filled in before the show event because showed() deals from it;
// only a screen already on display is dealt to directly.
void XRecruitmentDrawCardCtrl::OnTeacherLottery(const VLArgs& args) {
    auto ids = args.Size() > 0 && args.IsObject(0) ? args.GetShared<std::vector<int32_t>>(0) : nullptr;
    if (!ids) {
        eng::ErrorLog("card draw: CB_TeacherLottery without its list of teachers");
        return;
    }
    m_CardVos.clear();
    for (int32_t id : *ids) m_CardVos.push_back(XRecruitmentCardVo::CreateTeacher(id));
    m_IsConfirm = false;
    if (IsShow())
        StartDeal();
    else
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(m_uivo.UIID));
}

void XRecruitmentDrawCardCtrl::OnTeacherLotteryConfirm(const VLArgs& args) {
    auto msgs =
        args.Size() > 0 && args.IsObject(0) ? args.GetShared<std::vector<XTeacherLotteryConfirmMSG>>(0) : nullptr;
    if (!msgs) {
        eng::ErrorLog("card draw: CB_TeacherLotteryConfirm without its messages");
        return;
    }
    // Only the data is replaced; cards on the stage stay. Card i is later shown result i, so the
    // results must come in the order of the deal.
    m_CardVos.clear();
    for (const auto& msg : *msgs) m_CardVos.push_back(XRecruitmentCardVo::Create(msg));
    m_IsConfirm = true;
    if (!IsShow()) {
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(m_uivo.UIID));
        return;
    }
    // Cards already lying face down are turned where they are. Otherwise they are dealt first, and
    // the end event finds m_IsConfirm set and turns them.
    if (!m_Cards.empty())
        TurnOver();
    else
        StartDeal();
}

void XRecruitmentDrawCardCtrl::StartDeal() {
    XRecruitmentDrawCard* view = GetView();
    if (!view) return;
    // Cards of an earlier deal still on the stage would lie under the new ones.
    DestroyCards();
    m_Count = 0;
    m_Total = static_cast<int32_t>(m_CardVos.size());
    m_IsMulit = m_Total > 1;
    if (m_Total == 0) {
        // Nothing to deal (an empty draw): let the player leave at once.
        view->TouchLayer()->GetGameObject()->SetActive(true);
        return;
    }
    view->PlayAnimateA();
}

// With 3 of 5 cards out, an end event plays state B for another round; at 5 of 5 it moves on to
// the reveal or the choice. Events that arrive while the screen is hidden are dropped.
void XRecruitmentDrawCardCtrl::OnAnimationEvent(const std::string& name) {
    if (!IsShow()) return;
    if (name == "Card") {
        DealCard();
    } else if (name == "End1" || name == "End2") {
        if (m_Count < m_Total)
            GetView()->PlayAnimateB();
        else if (m_IsConfirm)
            TurnOver();
        else
            ShowChoice(true);
    }
}

void XRecruitmentDrawCardCtrl::DealCard() {
    XRecruitmentDrawCard* view = GetView();
    // The animation may fire more "Card" events than there are cards left; the surplus is ignored.
    if (!view || m_Count >= m_Total || m_Count >= static_cast<int32_t>(m_CardVos.size())) return;
    const size_t i = static_cast<size_t>(m_Count);
    // A single card uses the middle place, and so does any card past the fifth, which keeps the
    // index inside MultiRTF.
    eng::RectTransform* place = m_IsMulit && i < view->MultiRTF().size() ? view->MultiRTF()[i] : view->SingleRTF();
    eng::GameObject* go = eng::Prefabs::Instantiate(view->ItemTemplate(), view->CardRoot());
    auto* card = go ? go->GetComponent<XRecruitmentCard>() : nullptr;
    if (!card) {
        eng::ErrorLog("card draw: the card template \"{}\" gives no card", view->ItemTemplate());
        if (go) eng::Destroy(go);
        // Counted even though no card appeared; otherwise m_Count would never reach m_Total and
        // the end events would replay state B forever.
        ++m_Count;
        return;
    }
    card->SetData(m_CardVos[i]);
    card->FlyTween(view->StartRTF()->anchoredPosition, place->anchoredPosition);
    m_Cards.emplace_back(card);
    ++m_Count;
}

// Starts the reveal at card 0; OnTurned carries it on. With nothing to turn, the touch layer comes
// on at once, since the choice buttons have just been hidden.
void XRecruitmentDrawCardCtrl::TurnOver() {
    m_Count = 0;
    ShowChoice(false);
    const unsigned generation = m_Generation;
    if (m_Cards.empty() || m_CardVos.empty()) {
        GetView()->TouchLayer()->GetGameObject()->SetActive(true);
        return;
    }
    if (XRecruitmentCard* card = m_Cards[0].Get())
        card->Show(m_CardVos[0], [this, generation] {
            if (generation == m_Generation) OnTurned();
        });
    else
        OnTurned();
}

// Runs after each card, so with five cards and five results the fifth call brings m_Count to 5 and
// switches on the touch layer. A card whose object is gone is skipped by a direct call, so the
// chain doesn't stall.
void XRecruitmentDrawCardCtrl::OnTurned() {
    ++m_Count;
    const size_t i = static_cast<size_t>(m_Count);
    // A confirmation may carry fewer results than cards were dealt; the rest stay as they are.
    if (i >= m_Cards.size() || i >= m_CardVos.size()) {
        if (XRecruitmentDrawCard* view = GetView()) view->TouchLayer()->GetGameObject()->SetActive(true);
        return;
    }
    const unsigned generation = m_Generation;
    if (XRecruitmentCard* card = m_Cards[i].Get())
        card->Show(m_CardVos[i], [this, generation] {
            if (generation == m_Generation) OnTurned();
        });
    else
        OnTurned();
}

void XRecruitmentDrawCardCtrl::ShowChoice(bool on) {
    XRecruitmentDrawCard* view = GetView();
    if (!view) return;
    view->RepeatBtn()->GetGameObject()->SetActive(on);
    view->ConfirmBtn()->GetGameObject()->SetActive(on);
}

// The choice stays up while the video runs, so an unfinished one leaves both options open. If two
// requests are pending, the first one watched raises the generation in DestroyCards and the second
// does nothing. m_Total survives DestroyCards, so the redraw asks for as many cards as before.
void XRecruitmentDrawCardCtrl::ClickRepeat() {
    const unsigned generation = m_Generation;
    RequestVideo(XRecruitmentDrawCard::REPEAT, [this, generation](bool watched) {
        // A video that ends after the screen moved on (closed, or confirmed meanwhile) buys nothing.
        if (!watched || generation != m_Generation || !IsShow() || m_IsConfirm) return;
        DestroyCards();
        ShowChoice(false);
        XEventManager::SendEvent(XEvent::UD_TeacherLottery, VLArgs::Of(m_Total, true));
    });
}

// Hides the buttons before sending, so neither can be pressed while the answer is on its way. The
// cards stay for the reveal.
void XRecruitmentDrawCardCtrl::ClickConfirm() {
    ShowChoice(false);
    XEventManager::SendEvent(XEvent::UD_TeacherLotteryConfirm, VLArgs());
}

// Raises the generation first, even with no cards, so a callback that fires during destruction is
// already stale. The Ref is checked because a card's object may have gone earlier.
void XRecruitmentDrawCardCtrl::DestroyCards() {
    ++m_Generation;
    for (auto& card : m_Cards)
        if (XRecruitmentCard* c = card.Get()) eng::Destroy(c->GetGameObject());
    m_Cards.clear();
}
