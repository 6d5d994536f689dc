/*
 * Builds the card's layered nodes and takes the card from face down to its reward. SetData resets
 * it to a black silhouette, FlyTween moves it in, and Show or ImmediateShow puts a reward on it;
 * both end in ShowFace, which picks one of three picture nodes by reward type and reads the value
 * from m_Vo. SetData has to come before Show, because Show neither loads a teacher's picture nor
 * chooses the rarity look: it relies on what SetData left.
 */
#include "game/ui/recruitment/XRecruitmentCard.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/VLAudioManager.h"
#include "game/room/furniture/XAnimatorEvent.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/widget/XUIIcon.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::SpriteShape;

namespace {

// Rarity looks, in level order: R, SR, SSR.
constexpr Color BG[3] = {Color::Hex(0x3D8BD9), Color::Hex(0x9B59B6), Color::Hex(0xF2B705)};
constexpr Color FRAME[3] = {Color::Hex(0xBFE0FF), Color::Hex(0xF0C8FF), Color::Hex(0xFFF3B0)};

// Makes a filled background when the border is clear, or a hollow frame when the fill is. The
// slice borders keep the rounded corners from stretching when the 96 by 128 shape fills the larger
// card.
std::shared_ptr<Sprite> Shape(const char* name, Color fill, Color border, float width) {
    auto s = Sprite::MakeShape(name, SpriteShape::RoundRect, {96, 128}, fill, 14, border, width);
    s->slice = {20, 20, 20, 20};
    return s;
}

// Loaded when the first effect is built, then shared by later effects, so a turn does not load the
// animation again.
const std::shared_ptr<const eng::AnimatorController>& EffectController() {
    static const std::shared_ptr<const eng::AnimatorController> controller =
        eng::AnimatorController::Load(XRecruitmentCard::EFFECT_CONTROLLER);
    return controller;
}

} // namespace

void XRecruitmentCard::RegisterTemplates() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XRecruitmentCard::Build);
    if (!eng::Prefabs::Has(EFFECT_TEMPLATE)) eng::Prefabs::Register(EFFECT_TEMPLATE, &XRecruitmentCard::BuildEffect);
}

GameObject* XRecruitmentCard::Build(GameObject* parent) {
    auto* root = XUIStyle::Node(parent, "XRecruitmentCard", {0.5f, 0.5f}, SIZE);
    auto* card = root->AddComponent<XRecruitmentCard>();
    // Function statics, so all cards share these three backgrounds and the three frames below;
    // SetLevel only swaps pointers among them.
    static const std::array<std::shared_ptr<Sprite>, 3> bgs = {Shape("CardBgR", BG[0], Color::Clear(), 0),
                                                               Shape("CardBgSR", BG[1], Color::Clear(), 0),
                                                               Shape("CardBgSSR", BG[2], Color::Clear(), 0)};
    static const std::array<std::shared_ptr<Sprite>, 3> frames = {Shape("CardFrameR", Color::Clear(), FRAME[0], 6),
                                                                  Shape("CardFrameSR", Color::Clear(), FRAME[1], 6),
                                                                  Shape("CardFrameSSR", Color::Clear(), FRAME[2], 6)};
    card->m_CardBgs = bgs;
    card->m_CardFrames = frames;

    static const auto glow =
        Sprite::MakeShape("CardGlow", SpriteShape::RoundRect, {96, 128}, Color(1, 0.82f, 0.3f, 0.5f), 40);
    // Larger than the card by 18 on each side, 206 by 274 in all, so that it shows as a rim around
    // the background.
    card->m_Glow = XUIStyle::AddImage(XUIStyle::Node(root, "Glow", {0.5f, 0.5f}, {SIZE.x + 36, SIZE.y + 36}), glow,
                                      eng::ImageType::Simple);
    card->m_CardBg = XUIStyle::AddImage(XUIStyle::Fill(root, "CardBg"), bgs[0]);
    card->m_CardFrame = XUIStyle::AddImage(XUIStyle::Fill(root, "CardFrame"), frames[0]);
    card->m_Img = XUIStyle::AddImage(XUIStyle::Node(root, "Img", {0.5f, 1}, {130, 130}, {0, -24}), nullptr,
                                     eng::ImageType::Simple);

    // The picture and its puzzle badge hang under one node, so a single SetActive shows or hides
    // both.
    card->m_FragmentGo = XUIStyle::Node(root, "FragmentGo", {0.5f, 1}, {130, 130}, {0, -24});
    card->m_FragmentImg =
        XUIStyle::AddImage(XUIStyle::Fill(card->m_FragmentGo, "FragmentImg"), nullptr, eng::ImageType::Simple);
    XUIStyle::AddIcon(card->m_FragmentGo, "🧩", 48, {1, 0}, {6, -6});
    card->m_OtherImg = XUIStyle::AddImage(XUIStyle::Node(root, "OtherImg", {0.5f, 1}, {110, 110}, {0, -34}), nullptr,
                                          eng::ImageType::Simple);

    card->m_TextBg = XUIStyle::Node(root, "TextBg", {0.5f, 0}, {SIZE.x - 16, 64}, {0, 10});
    XUIStyle::AddImage(card->m_TextBg, XUIStyle::DarkPillSprite());
    card->m_Txt =
        XUIStyle::AddLabel(XUIStyle::Node(root, "Txt", {0.5f, 0}, {SIZE.x - 20, 64}, {0, 10}), HIDDEN_TEXT, 22,
                           Color::White(), eng::TextAnchor::MiddleCenter, true, 1.5f, Color::Hex(0x2A1A10));
    for (eng::Image* img :
         {card->m_Glow, card->m_CardBg, card->m_CardFrame, card->m_Img, card->m_FragmentImg, card->m_OtherImg})
        img->raycastTarget = false;
    return root;
}

GameObject* XRecruitmentCard::BuildEffect(GameObject* parent) {
    // A square of 170 + 80 = 250, so the burst reaches a little past the card's height of 238 too.
    auto* root = XUIStyle::Node(parent, "XRecruitmentCardEffect", {0.5f, 0.5f}, {SIZE.x + 80, SIZE.x + 80});
    auto* burst = XUIStyle::AddImage(root, XUIStyle::EmojiSprite("✨", 240), eng::ImageType::Simple);
    burst->preserveAspect = true;
    burst->raycastTarget = false;
    // The relay goes first: the animator delivers its events to the receivers on its object.
    root->AddComponent<XAnimatorEvent>();
    root->AddComponent<eng::Animator>(EffectController());
    return root;
}

// Undoes what ShowFace switched on, so a card object can be used for another draw. The rarity look
// is set here already: the background shows the level while the picture is still black.
void XRecruitmentCard::SetData(const XRecruitmentCardVo& vo) {
    m_Vo = vo;
    m_FaceUp = false;
    m_Glow->GetGameObject()->SetActive(false);
    m_TextBg->SetActive(false);
    SetName(HIDDEN_TEXT);
    m_Txt->Style().bold = true;
    m_Img->GetGameObject()->SetActive(true);
    XUIIcon::Set(m_Img, vo.atlasID(), vo.iconUrl(), Color::Black());
    m_FragmentGo->SetActive(false);
    m_OtherImg->GetGameObject()->SetActive(false);
    SetLevel(vo.TeacherLevel());
}

void XRecruitmentCard::FlyTween(eng::Vec2 start, eng::Vec2 end) {
    auto* rect = GetGameObject()->GetComponent<eng::RectTransform>();
    eng::Transform* t = GetGameObject()->GetTransform();
    rect->anchoredPosition = start;
    // The scale tween grows from the current scale, so width and height have to be zero before it
    // starts.
    t->SetLocalScale({0, 0, 1});
    eng::Tweens::Scale(t, 1.0f, FLY_TIME)->SetEase(eng::Ease::OutQuad);
    eng::Ref<eng::RectTransform> ref(rect);
    // Same time and easing as the scale, so size and position arrive together. For a flight from
    // {0, 400} to {100, 0}, k = 0.5 puts the card at {50, 200}.
    eng::Tweens::Float(
        0.0f, 1.0f, FLY_TIME,
        [ref, start, end](const float& k) {
            // The Ref tests empty once the card is destroyed, so a late tick writes nothing.
            if (ref) ref->anchoredPosition = start + (end - start) * k;
        },
        GetGameObject())
        ->SetEase(eng::Ease::OutQuad);
}

// Starts the effect as a child of the card and sets the face in this same call. Only the callback
// waits, for the first event the relay passes on.
void XRecruitmentCard::Show(const XRecruitmentCardVo& vo, std::function<void()> callback) {
    m_Vo = vo;
    GameObject* effect = eng::Prefabs::Instantiate(m_CardEffect, GetGameObject());
    auto* relay = effect ? effect->GetComponent<XAnimatorEvent>() : nullptr;
    if (relay) {
        eng::Ref<GameObject> effectRef(effect);
        // Shared on the heap because the listener outlives this call, and any copy of it must see
        // the same flag.
        auto done = std::make_shared<bool>(false);
        relay->AddListener([effectRef, done, callback](const std::string&) {
            // The effect's clip may raise more than one event; the card turns once.
            if (*done) return;
            *done = true;
            // The effect may be gone by now; the callback runs either way, so the sequence goes
            // on.
            if (effectRef) eng::Destroy(effectRef.Get());
            if (callback) callback();
        });
    } else if (callback) {
        // Without its effect the turn must not stall the cards after it.
        callback();
    }
    if (VLAudioManager::Exists()) VLAudioManager::SP()->PlaySound(TURN_SOUND, VLAudioPlayMode::OnecEndPlay);
    ShowFace();
}

// Sets a teacher's picture and the rarity look itself, which Show leaves to SetData, so it also
// works on a card that never lay face down.
void XRecruitmentCard::ImmediateShow(const XRecruitmentCardVo& vo) {
    m_Vo = vo;
    if (vo.type() == XRecruitmentCardEnum::Teacher) {
        m_Img->GetGameObject()->SetActive(true);
        XUIIcon::Set(m_Img, vo.atlasID(), vo.iconUrl());
        m_FragmentGo->SetActive(false);
        m_OtherImg->GetGameObject()->SetActive(false);
    }
    SetLevel(vo.TeacherLevel());
    ShowFace();
}

void XRecruitmentCard::SetName(const std::string& name) {
    // One line, smaller for long names, so that a fragment name never breaks inside its count.
    // Sized from the text alone: measuring the laid-out card would lay the canvas out mid-frame.
    m_Txt->SetText(name);
    eng::TextStyle& style = m_Txt->Style();
    style.wrap = false;
    // Measured at size 22 against a room of 170 - 28 = 142. A name 200 wide gets 22 * 142 / 200 =
    // 15.6; one 284 wide would get 11 and is held at 14. The comparison also keeps the zero width
    // of an empty name out of the division.
    const float wanted = eng::TextRenderer::Measure(name, eng::TextStyle{22.0f}).x;
    const float room = SIZE.x - 28.0f;
    style.fontSize = wanted > room ? std::max(14.0f, 22.0f * room / wanted) : 22.0f;
}

void XRecruitmentCard::SetLevel(int32_t level) {
    // Level 1 is SR and 2 is SSR; any other value, including the 0 of a card without a teacher
    // row, takes the R look at index 0.
    const size_t look = level == 1 ? 1 : level == 2 ? 2 : 0;
    m_CardBg->sprite = m_CardBgs[look];
    m_CardFrame->sprite = m_CardFrames[look];
}

// Does nothing until a value has been stored in m_Vo.
void XRecruitmentCard::ShowFace() {
    if (!m_Vo) return;
    const XRecruitmentCardVo& vo = *m_Vo;
    m_FaceUp = true;
    m_Glow->GetGameObject()->SetActive(true);
    m_TextBg->SetActive(true);
    SetName(vo.name());
    m_Txt->Style().bold = false;
    switch (vo.type()) {
    case XRecruitmentCardEnum::Material:
    case XRecruitmentCardEnum::Gold:
    case XRecruitmentCardEnum::Prestige:
        // m_Img may still hold the teacher's silhouette, so these rewards hide it and load their
        // own picture into another node.
        m_Img->GetGameObject()->SetActive(false);
        m_FragmentGo->SetActive(false);
        m_OtherImg->GetGameObject()->SetActive(true);
        XUIIcon::Set(m_OtherImg, vo.atlasID(), vo.iconUrl());
        break;
    case XRecruitmentCardEnum::Fragment:
        m_Img->GetGameObject()->SetActive(false);
        m_OtherImg->GetGameObject()->SetActive(false);
        m_FragmentGo->SetActive(true);
        XUIIcon::Set(m_FragmentImg, vo.atlasID(), vo.iconUrl());
        break;
    case XRecruitmentCardEnum::Teacher:
        // The picture was loaded by SetData or ImmediateShow, which also hid the other two nodes,
        // so only the black tint has to go.
        m_Img->GetGameObject()->SetActive(true);
        m_Img->color = Color::White();
        break;
    }
    // The card turns on its vertical axis while the effect bursts over it.
    eng::Transform* t = GetGameObject()->GetTransform();
    // Zero width is the card seen edge-on, so the new face appears only as it opens. OutBack
    // carries it slightly past full width before it settles.
    t->SetLocalScale({0, 1, 1});
    eng::Tweens::ScaleX(t, 1.0f, 0.18f)->SetEase(eng::Ease::OutBack);
}
