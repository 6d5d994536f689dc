/*
 * Builds the card-draw stage as one tree of objects and keeps pointers to the parts the controller
 * drives. Sibling order is the main rule in Build: cards lie over the deck but under the buttons,
 * and the touch layer comes last so that it covers them all. The places are empty rectangles that
 * only lend their positions to cards flying in from the deck. The PlayAnimate methods start the
 * deck's animator, whose events reach the controller through the relay on the same object.
 */
#include "game/ui/recruitment/XRecruitmentDrawCard.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/widget/VLEventTriggerListener.h"
#include "game/room/furniture/XAnimatorEvent.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/main/XUIStylePanel.h"
#include "game/ui/recruitment/XRecruitmentCard.h"
#include "game/ui/widget/XGuideElement.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {

// Five places: three above, two below, all inside 640 wide with the side margins.
constexpr Vec2 MULTI_PLACES[XRecruitmentDrawCard::MULTI] = {{-196, 170}, {0, 170}, {196, 170}, {-98, -100}, {98, -100}};

} // namespace

// The Has check lets this run again without a second registration. The card templates are
// registered here too, because a deal instantiates one by the name in ItemTemplate().
void XRecruitmentDrawCard::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XRecruitmentDrawCard::Build);
    XRecruitmentCard::RegisterTemplates();
}

GameObject* XRecruitmentDrawCard::Build(GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XRecruitmentDrawCard");
    auto* view = root->AddComponent<XRecruitmentDrawCard>();
    view->m_ItemTemplate = XRecruitmentCard::TEMPLATE;
    // The stage keeps every tap off the room while the cards are dealt.
    // A plain colour, not a shape sprite: its pointer hits must not depend on it having been drawn.
    root->AddComponent<eng::Image>()->color = Color(0.05f, 0.03f, 0.1f, 0.86f);

    auto* rays = XUIStyle::Node(root, "Rays", {0.5f, 0.5f}, {620, 620}, {0, 60});
    auto* rayImg = XUIStyle::AddImage(
        rays,
        eng::Sprite::MakeShape("DrawCardHalo", eng::SpriteShape::Circle, {96, 96}, Color(1, 0.85f, 0.4f, 0.12f), 0),
        eng::ImageType::Simple);
    rayImg->raycastTarget = false;

    auto* title = XUIStyle::Node(root, "Title", {0.5f, 1}, {440, 72}, {0, -72});
    XUIStyle::AddImage(title, XUIStyle::TitleSprite());
    XUIStyle::AddLabel(title, "招聘结果", 40, Color::White(), eng::TextAnchor::MiddleCenter, true, 2,
                       Color::Hex(0x8A3F12));

    // Places, deck and card root all sit in areas that fill the same root, so an anchoredPosition
    // read from one is the same spot in another. The first of five cards flies from the deck at
    // (0, -330) to (-196, 170) with no conversion.
    auto* places = XUIStyle::Fill(root, "Places");
    view->m_SingleRTF = XUIStyle::Node(places, "SingleRTF", {0.5f, 0.5f}, XRecruitmentCard::SIZE, {0, 60})
                            ->GetComponent<eng::RectTransform>();
    for (int i = 0; i < MULTI; ++i)
        view->m_MultiRTF[static_cast<size_t>(i)] = XUIStyle::Node(places, "MultiRTF" + std::to_string(i), {0.5f, 0.5f},
                                                                  XRecruitmentCard::SIZE, MULTI_PLACES[i])
                                                       ->GetComponent<eng::RectTransform>();

    // The deck: a small stack of card backs that the animation shakes as it deals.
    auto* deck = XUIStyle::Node(root, "StartRTF", {0.5f, 0.5f}, {120, 168}, {0, -330});
    view->m_StartRTF = deck->GetComponent<eng::RectTransform>();
    // A function-local static: the sprite is made on the first build and shared by the three
    // layers and by later builds.
    static const auto back = [] {
        auto s = eng::Sprite::MakeShape("CardBack", eng::SpriteShape::RoundRect, {96, 128}, Color::Hex(0x7A4E2D), 12,
                                        Color::Hex(0xF2B705), 5);
        s->slice = {18, 18, 18, 18};
        return s;
    }();
    // Runs from the back of the pile forward, with offsets 10, 5 and 0, so the layer at the deck's
    // own position is added last and lies on top.
    for (int i = 2; i >= 0; --i) {
        auto* layer = XUIStyle::Node(deck, "Back", {0.5f, 0.5f}, {120, 168}, {float(i) * 5, float(i) * 5});
        XUIStyle::AddImage(layer, back)->raycastTarget = false;
    }
    XUIStyle::AddIcon(deck, "🎓", 64);
    view->m_AnimatorEvent = deck->AddComponent<XAnimatorEvent>();
    view->m_Animator = deck->AddComponent<eng::Animator>(eng::AnimatorController::Load(CONTROLLER));

    // Must be added after the deck and before the buttons; any later and the dealt cards would
    // cover the buttons.
    view->m_CardRoot = XUIStyle::Fill(root, "Cards");

    view->m_RepeatBtn =
        XUIStylePanel::Action(root, "RepeatBtn", REPEAT, XUIStylePanel::Kind::Video, {0.5f, 0}, {220, 80}, {-122, 56})
            .button;
    view->m_ConfirmBtn = XUIStylePanel::Action(root, "ConfirmBtn", CONFIRM, XUIStylePanel::Kind::Primary, {0.5f, 0},
                                               {220, 80}, {122, 56})
                             .button;

    XGuideElement::Attach(view->m_RepeatBtn->GetGameObject(), GUIDE_REPEAT);
    XGuideElement::Attach(view->m_ConfirmBtn->GetGameObject(), GUIDE_CONFIRM);

    // The clear image gives taps something to hit without showing. The layer starts inactive
    // because, once on, it lies over the redraw and confirm buttons and would take their taps.
    auto* touch = XUIStyle::Fill(root, "TouchLayer");
    touch->AddComponent<eng::Image>()->color = Color::Clear();
    auto* hint = XUIStyle::Node(touch, "Hint", {0.5f, 0}, {400, 48}, {0, 72});
    XUIStyle::AddLabel(hint, CLOSE_HINT, 26, Color::Hex(0xFFF3B0), eng::TextAnchor::MiddleCenter, false, 1.5f,
                       Color::Hex(0x2A1A10));
    view->m_TouchLayer = VLEventTriggerListener::Get(touch);
    touch->SetActive(false);
    return root;
}

void XRecruitmentDrawCard::PlayAnimateA() {
    if (m_Animator) m_Animator->Play(STATE_A, 0.0f);
}

// Restarts from 0 on each call, since the controller replays this state until the last card is
// out.
void XRecruitmentDrawCard::PlayAnimateB() {
    if (m_Animator) m_Animator->Play(STATE_B, 0.0f);
}

void XRecruitmentDrawCard::PlayAnimateEnd() {
    if (m_Animator) m_Animator->Play(STATE_B, 1.0f);
}
