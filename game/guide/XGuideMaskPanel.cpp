/*
 * Builds and drives the highlight view: a dark layer with a hole, a frame, a pointing hand and a
 * tip box. UpdateHighlight or UpdateHighlightCanvas places the highlight; the rect of m_Mask then
 * records its position, and HighlightRect reads it back for the tap zone and the tip.
 * UpdateContentTxt normally places the tip a frame later, so the highlight should be set by then.
 * Taps on the highlight or on the full-screen layer meet in ClickHighlight. Show starts two
 * endless tweens, which Hide and OnViewDestroy must stop.
 */
#include "game/guide/XGuideMaskPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RoutineHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guide/XGuideImage.h"
#include "game/ui/main/XUIStyle.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {
constexpr float HAND = 72.0f;
constexpr float FRAME_OUTSET = 10.0f;

std::shared_ptr<eng::Sprite> FrameSprite() {
    static std::shared_ptr<eng::Sprite> s;
    if (!s) {
        s = eng::Sprite::MakeShape("GuideFrame", eng::SpriteShape::RoundRect, {96, 96}, Color::Clear(), 18,
                                   XUIStyle::GOLD, 6);
        // The borders of 24 cover the corner radius of 18, so stretching the frame over a
        // highlight of another size keeps its corners round.
        s->slice = {24, 24, 24, 24};
    }
    return s;
}

std::shared_ptr<eng::Sprite> TipSprite() {
    static std::shared_ptr<eng::Sprite> s;
    if (!s) {
        s = eng::Sprite::MakeShape("GuideTip", eng::SpriteShape::RoundRect, {96, 96}, XUIStyle::PANEL, 16,
                                   XUIStyle::PANEL_BORDER, 4);
        s->slice = {24, 24, 24, 24};
    }
    return s;
}

eng::Canvas* CanvasOf(const GameObject* go) { return go ? go->GetComponentInParent<eng::Canvas>() : nullptr; }

// The pointer leads to the view's own request counter, so the routine has to run on a host that
// goes away with the view.
eng::Routine PlaceNextFrame(XGuideMaskPanel* view, int request, const int* current) {
    co_await eng::WaitFrame{};
    // A newer text asked for its own placement.
    if (request == *current) view->PlaceTipBox();
}
} // namespace

void XGuideMaskPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XGuideMaskPanel::Build);
}

GameObject* XGuideMaskPanel::Build(GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XGuideMaskPanel");
    auto* view = root->AddComponent<XGuideMaskPanel>();
    root->AddComponent<eng::RoutineHost>();

    // The rest of the screen stays visible under the shade, so the player sees where they are.
    auto* dark = XUIStyle::Fill(root, "Dark");
    view->m_GuideImage = dark->AddComponent<XGuideImage>();
    view->m_GuideImage->color = Color(0.05f, 0.03f, 0.02f, 0.62f);

    auto* mask = GameObject::Create("Highlight", root);
    mask->SetLayer(eng::Layers::UI);
    eng::EnsureRect(mask)->Place({0, 0}, {160, 120}, {320, 568}, {0.5f, 0.5f});
    view->m_Mask = mask;
    view->m_MaskImage = mask->AddComponent<eng::Image>();
    view->m_MaskImage->color = Color(1, 1, 1, 0);
    auto* maskBtn = mask->AddComponent<eng::Button>();
    maskBtn->targetGraphic = nullptr;
    maskBtn->AddListener([view] { view->ClickHighlight(); });

    auto* frame = XUIStyle::Fill(mask, "Frame");
    eng::EnsureRect(frame)->Stretch({-FRAME_OUTSET, -FRAME_OUTSET}, {-FRAME_OUTSET, -FRAME_OUTSET});
    XUIStyle::AddImage(frame, FrameSprite())->raycastTarget = false;
    view->m_Frame = frame;

    auto* hand = XUIStyle::Node(root, "Hand", {0.5f, 0.5f}, {HAND, HAND});
    view->m_HandImage = XUIStyle::AddImage(hand, XUIStyle::EmojiSprite("👉", HAND), eng::ImageType::Simple);
    view->m_HandImage->raycastTarget = false;
    view->m_HandImage->preserveAspect = true;
    view->m_Hand = hand;

    auto* tip = XUIStyle::Node(root, "TipBox", {0.5f, 0.5f}, {TIP_WIDTH_MAX, 96});
    XUIStyle::AddImage(tip, TipSprite())->raycastTarget = false;
    auto* textNode = XUIStyle::Fill(tip, "Content");
    eng::EnsureRect(textNode)->Stretch({24, 12}, {24, 12});
    view->m_ContentTxt = XUIStyle::AddLabel(textNode, "", 26, XUIStyle::BODY, eng::TextAnchor::MiddleCenter, false);
    view->m_TipBox = tip;

    // Created last so that it lies above its siblings and, while active, gets the taps before the
    // highlight and the dark layer.
    auto* touch = XUIStyle::Fill(root, "Touch");
    auto* touchImage = touch->AddComponent<eng::Image>();
    touchImage->color = Color(1, 1, 1, 0);
    auto* touchBtn = touch->AddComponent<eng::Button>();
    touchBtn->targetGraphic = nullptr;
    touchBtn->AddListener([view] { view->ClickHighlight(); });
    touch->SetActive(false);
    view->m_Touch = touch;
    return root;
}

void XGuideMaskPanel::FullTouch(bool on) {
    if (m_Touch) m_Touch->SetActive(on);
}

// On: the highlight takes its own taps and the dark layer takes the rest. Off: both leave the
// highlight's area alone, so a tap there goes to what lies beneath. The zone is a copy of the
// current rect; later moves refresh it in UpdateHighlightCanvas.
void XGuideMaskPanel::UpdateMaskRaycast(bool on) {
    if (m_MaskImage) m_MaskImage->raycastTarget = on;
    if (m_GuideImage) m_GuideImage->UpdateClickZone(on ? std::nullopt : std::optional<eng::Rect>(HighlightRect()));
}

void XGuideMaskPanel::UpdateHighlight(Vec2 worldPos, Vec2 size) {
    Vec2 centre = worldPos;
    eng::Canvas* canvas = CanvasOf(GetGameObject());
    if (eng::Camera* cam = eng::Camera::Main(); cam && canvas) {
        // Goes from world position to pointer pixels to canvas units. Without a main camera or
        // canvas, worldPos is used as if it were in canvas units already.
        centre = canvas->ScreenToCanvas(cam->View().WorldToPointer(worldPos));
    }
    UpdateHighlightCanvas({centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y});
}

void XGuideMaskPanel::UpdateHighlightCanvas(eng::Rect r) {
    if (!m_Mask) return;
    auto* rt = m_Mask->GetComponent<eng::RectTransform>();
    rt->Place({0, 0}, {r.width, r.height}, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}, {0.5f, 0.5f});
    if (m_GuideImage) {
        m_GuideImage->SetHole(r);
        // A let-through highlight moves its zone with it.
        if (m_GuideImage->Zone()) m_GuideImage->UpdateClickZone(r);
    }
    // The hand points at the highlight from the side with more room.
    if (m_Hand && m_HandImage) {
        const eng::Canvas* canvas = CanvasOf(GetGameObject());
        const float w = canvas ? canvas->CanvasSize().x : 640.0f;
        // The rect counts from the canvas corner but the hand is anchored at the centre, hence the
        // shift by half the canvas.
        const float cx = r.x + r.width * 0.5f - w * 0.5f;
        const float cy = r.y + r.height * 0.5f - (canvas ? canvas->CanvasSize().y : 1136.0f) * 0.5f;
        const bool fromLeft = cx >= 0;
        // On a canvas 640 wide, a highlight 160 wide centred at x 480 has cx 160, so the hand goes
        // to its left at 160 - 80 - 36 - 6 = 38. Centred at x 160, it mirrors to -38 and the image
        // is flipped.
        float hx = fromLeft ? cx - r.width * 0.5f - HAND * 0.5f - 6 : cx + r.width * 0.5f + HAND * 0.5f + 6;
        // A highlight as wide as that canvas would put the hand at -362; the clamp holds it at
        // -284, on screen but over the highlight.
        hx = std::clamp(hx, -w * 0.5f + HAND * 0.5f, w * 0.5f - HAND * 0.5f);
        m_Hand->GetComponent<eng::RectTransform>()->anchoredPosition = {hx, cy};
        m_HandImage->flipHorizontal = !fromLeft;
    }
}

// Reverses the placement in UpdateHighlightCanvas, which works because the pivot is the centre:
// the 160 by 120 rect at 320, 568 from Build gives x 240, y 508.
eng::Rect XGuideMaskPanel::HighlightRect() const {
    if (!m_Mask) return {};
    const auto* rt = m_Mask->GetComponent<eng::RectTransform>();
    return {rt->anchoredPosition.x - rt->sizeDelta.x * 0.5f, rt->anchoredPosition.y - rt->sizeDelta.y * 0.5f,
            rt->sizeDelta.x, rt->sizeDelta.y};
}

void XGuideMaskPanel::UpdateContentTxt(const std::string& text) {
    if (m_ContentTxt) m_ContentTxt->SetText(text);
    // Shown once it is placed beside the highlight, not for a frame wherever it was.
    if (m_TipBox) m_TipBox->SetActive(false);
    // Two texts set in one frame make requests 1 and 2; when the first routine resumes it sees 2
    // and leaves the placing to the second.
    ++m_PlaceRequest;
    if (auto* host = GetGameObject()->GetComponent<eng::RoutineHost>(); host && host->IsActiveAndEnabled()) {
        host->StartRoutine(PlaceNextFrame(this, m_PlaceRequest, &m_PlaceRequest));
    } else {
        PlaceTipBox();
    }
}

void XGuideMaskPanel::PlaceTipBox() {
    if (!m_TipBox || !m_ContentTxt) return;
    m_TipBox->SetActive(!m_ContentTxt->GetText().empty());
    const eng::Canvas* canvas = CanvasOf(GetGameObject());
    const Vec2 view = canvas ? canvas->CanvasSize() : Vec2{640, 1136};
    // The box hugs its text, up to the widest a phone screen shows comfortably.
    const Vec2 want = m_ContentTxt->PreferredSize();
    auto* tipRt = m_TipBox->GetComponent<eng::RectTransform>();
    // The text is inset by 24 on both sides, so 56 leaves 8 to spare. std::clamp needs an upper
    // bound of at least 200, so the canvas must be at least 216 wide.
    const float boxW = std::clamp(want.x + 56.0f, 200.0f, std::min(TIP_WIDTH_MAX, view.x - 16.0f));
    // A box cut short by the width limit gets the height for two lines, 112 instead of 76.
    const float lines = want.x + 56.0f > boxW ? 2.0f : 1.0f;
    tipRt->sizeDelta = {boxW, 40.0f + 36.0f * lines};

    const eng::Rect h = HighlightRect();
    // The highlight's centre measured from the canvas centre, as the tip is anchored: 480, 800 on
    // a 640 by 1136 canvas becomes 160, 232.
    const Vec2 l{h.x + h.width * 0.5f - view.x * 0.5f, h.y + h.height * 0.5f - view.y * 0.5f};
    const float w = view.x * 0.5f;
    const float tw = tipRt->sizeDelta.x * 0.5f, th = tipRt->sizeDelta.y * 0.5f;
    const float mh = h.height * 0.5f;
    // Upper half: the tip goes below the highlight; lower half: above it.
    const float y = l.y >= 0 ? l.y - (mh + th + TIP_GAP) : l.y + (mh + th + TIP_GAP);
    float x = l.x;
    // Keeps the box on the canvas: with w 320, tw 150 and l.x 250 the right edge would lie at 400,
    // so x becomes 170.
    if (l.x + tw > w) {
        x = w - tw;
    } else if (l.x - tw < -w) {
        x = tw - w;
    }
    tipRt->anchoredPosition = {x, y};
}

void XGuideMaskPanel::ClickHighlight() {
    if (onClick_) {
        auto f = onClick_; // the action may replace the handler (a new request)
        f();
    }
}

void XGuideMaskPanel::Show() {
    VLUIBaseView::Show();
    // Over every screen opened since it was last shown.
    if (GetTransform()->GetParent()) GetTransform()->SetAsLastSibling();
    StartMotion();
}

void XGuideMaskPanel::Hide() {
    stopMotion();
    VLUIBaseView::Hide();
}

void XGuideMaskPanel::OnViewDestroy() { stopMotion(); }

void XGuideMaskPanel::StartMotion() {
    // Running tweens are killed first, since two on one transform would fight over it. The scale
    // then returns to 1, so an interrupted pulse does not become the new starting size.
    stopMotion();
    if (m_Frame) {
        eng::Transform* t = m_Frame->GetTransform();
        t->SetLocalScale({1, 1, 1});
        m_Pulse = eng::Tweens::Scale(t, 1.06f, 0.6f);
        m_Pulse->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (m_Hand) {
        eng::Transform* t = m_Hand->GetTransform();
        t->SetLocalPosition({0, 0, 0});
        // The hand bobs towards the highlight. Its side is read once here, so a highlight that
        // changes sides needs StartMotion again.
        const float dir = m_HandImage && m_HandImage->flipHorizontal ? -1.0f : 1.0f;
        m_Bob = eng::Tweens::LocalMoveX(t, 10.0f * dir, 0.45f);
        m_Bob->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

// May run with nothing to stop, for example when OnViewDestroy follows Hide; the resets make the
// second call do nothing.
void XGuideMaskPanel::stopMotion() {
    if (m_Pulse) m_Pulse->Kill();
    if (m_Bob) m_Bob->Kill();
    m_Pulse.reset();
    m_Bob.reset();
}
