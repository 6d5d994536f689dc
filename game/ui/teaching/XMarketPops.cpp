/*
 * Runs two pop-ups that are switched off rather than destroyed on Close, so the same object can be
 * shown again. The purchase pop-up keeps a copy of its request, binds its own buttons once and
 * answers a confirmed click with a purchase event for the slot. The confirm pop-up has no action
 * of its own: Show adds the caller's callbacks and notes their ids, and Close takes exactly those
 * off again.
 */
#include "game/ui/teaching/XMarketPops.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/XAtlasDefine.h"
#include "game/config/XAtlasManager.h"
#include "game/event/XEventManager.h"
#include "game/ui/main/XUIStyle.h"

using eng::GameObject;

namespace {
constexpr float POP_H = 380;
} // namespace

XMarketBuyPop* XMarketBuyPop::Build(GameObject* parent) {
    auto f = XUIStylePanel::PopupFrame(parent, "XMarketBuyPop", TITLE, POP_H);
    auto* pop = f.root->AddComponent<XMarketBuyPop>();
    auto* iconBox = XUIStyle::Node(f.body, "IconBox", {0.5f, 1}, {150, 150}, {0, -4});
    XUIStyle::AddImage(iconBox, XUIStyle::PillSprite())->raycastTarget = false;
    pop->m_Img = XUIStyle::AddIcon(iconBox, "❓", 120);
    pop->m_CancelBtn = XUIStylePanel::Action(f.body, "CancelBtn", CANCEL, XUIStylePanel::Kind::Secondary, {0.5f, 0},
                                             {190, 80}, {-107, 0});
    pop->m_ConfirmBtn = XUIStylePanel::Action(f.body, "ConfirmBtn", CONFIRM, XUIStylePanel::Kind::Primary, {0.5f, 0},
                                              {190, 80}, {107, 0});
    return pop;
}

void XMarketBuyPop::Start() {
    // Show calls this as well as the engine. Without the flag the confirm button would get two
    // listeners and one click would send the purchase event twice.
    if (m_Bound) return;
    m_Bound = true;
    m_ConfirmBtn.button->AddListener([this] { ClickConfirm(); });
    m_CancelBtn.button->AddListener([this] { Close(); });
}

void XMarketBuyPop::Show(const XMarketBuyPopVo& vo) {
    // Copied because the click comes later, when the caller's object may be gone.
    m_Vo = vo;
    XUIStylePanel::SetDisabled(m_ConfirmBtn, !vo.Money);
    // With no icon name or no atlas manager the picture stays as it is, which is the question mark
    // from Build until a first icon is set.
    if (XAtlasManager::Exists() && !vo.IconUrl.empty())
        XAtlasManager::SP()->SetImage(m_Img, XAtlasDefine::MaterialAtlasID, vo.IconUrl);
    XUIStylePanel::Open(GetGameObject());
    // Bound here too: a pop-up opened in the frame it was built has not started yet.
    Start();
}

void XMarketBuyPop::ClickConfirm() {
    // Tested here as well as in the button's look, so no purchase event goes out for a price the
    // player cannot pay.
    if (!m_Vo.Money) return;
    XEventManager::SendEvent(XEvent::UD_MarketBuy, VLArgs::Of(m_Vo.MarketSlotIndex));
    Close();
}

void XMarketBuyPop::Close() { GetGameObject()->SetActive(false); }

bool XMarketBuyPop::IsOpen() const { return GetGameObject()->IsActiveSelf(); }

XMarketRefreshPop* XMarketRefreshPop::Build(GameObject* parent) {
    auto f = XUIStylePanel::PopupFrame(parent, "XMarketRefreshPop", TITLE, 380);
    auto* pop = f.root->AddComponent<XMarketRefreshPop>();
    XUIStyle::AddIcon(f.body, "💬", 72, {0.5f, 1}, {0, 0});
    pop->m_Txt = XUIStylePanel::BodyText(f.body, "Txt", "", {0.5f, 1}, {XUIStylePanel::POPUP_W - 48, 80}, {0, -80}, 28);
    pop->m_CancelBtn = XUIStylePanel::Action(f.body, "CancelBtn", CANCEL, XUIStylePanel::Kind::Secondary, {0.5f, 0},
                                             {190, 80}, {-107, 0});
    pop->m_ConfirmBtn = XUIStylePanel::Action(f.body, "ConfirmBtn", CONFIRM, XUIStylePanel::Kind::Primary, {0.5f, 0},
                                              {190, 80}, {107, 0});
    return pop;
}

void XMarketRefreshPop::Show(const std::string& text, std::function<void()> confirm, std::function<void()> cancel) {
    m_Txt->SetText(text);
    // Two shows without a Close between them leave two ids, and one click then runs both
    // callbacks. Nothing bound here closes the pop-up, so a callback that should end it must call
    // Close itself.
    if (confirm) m_ConfirmIds.push_back(m_ConfirmBtn.button->AddListener(std::move(confirm)));
    if (cancel) m_CancelIds.push_back(m_CancelBtn.button->AddListener(std::move(cancel)));
    if (!IsOpen()) XUIStylePanel::Open(GetGameObject());
}

void XMarketRefreshPop::Close() {
    // Only what Show added: the click sound stays bound.
    for (int id : m_ConfirmIds) m_ConfirmBtn.button->RemoveListener(id);
    for (int id : m_CancelIds) m_CancelBtn.button->RemoveListener(id);
    // The ids are spent once removed; keeping them would make the next Close remove them a second
    // time.
    m_ConfirmIds.clear();
    m_CancelIds.clear();
    GetGameObject()->SetActive(false);
}

bool XMarketRefreshPop::IsOpen() const { return GetGameObject()->IsActiveSelf(); }
