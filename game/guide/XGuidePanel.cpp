/*
 * Builds the dialog view in code and animates its arrow. Build() lays a full-screen button under
 * the dialog box and stores the parts that the controller later fills and listens to. ShowArrow()
 * owns the endless bobbing tween, so both hiding and destroying the view have to stop it. Showing
 * brings the dialog in front of its siblings and plays the box's pop.
 */
#include "game/guide/XGuidePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guide/XGuideMaskPanelCtrl.h"
#include "game/ui/main/XUIStyle.h"

using eng::Color;
using eng::GameObject;

void XGuidePanel::RegisterTemplate() {
    // Each controller construction calls this; the check keeps the template from being registered
    // twice.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XGuidePanel::Build);
}

GameObject* XGuidePanel::Build(GameObject* parent) {
    constexpr float W = 592, H = 210;
    auto* root = XUIStyle::Fill(parent, "XGuidePanel");
    auto* view = root->AddComponent<XGuidePanel>();

    // A light shade: the room stays readable behind the guide.
    auto* bg = XUIStyle::Fill(root, "Background");
    bg->AddComponent<eng::Image>()->color = Color(0, 0, 0, 0.28f);
    view->m_Background = bg->AddComponent<eng::Button>();
    // Without a target graphic the button has nothing to tint, so the shade keeps its colour when
    // the player taps.
    view->m_Background->targetGraphic = nullptr;

    auto* box = XUIStyle::Node(root, "Box", {0.5f, 0}, {W, H}, {0, 120});
    // Box is a sibling drawn over Background, not its child. Its shadow, panel, portrait disc and
    // name plate therefore give up raycasts; otherwise they would catch taps meant for the
    // background button, and tapping on the dialog would not advance it.
    XUIStyle::AddImage(XUIStyle::Node(box, "Shadow", {0.5f, 0.5f}, {W, H}, {0, -6}), XUIStyle::ShadowSprite())
        ->raycastTarget = false;
    XUIStyle::AddImage(XUIStyle::Fill(box, "Panel"), XUIStyle::PanelSprite())->raycastTarget = false;
    view->m_Box = box;

    // The guide stands at the box's left edge, half out of it.
    auto* face = XUIStyle::Node(box, "Portrait", {0, 1}, {176, 176}, {24, 96});
    auto* faceBg = XUIStyle::AddImage(face, XUIStyle::CircleSprite(XUIStyle::TITLE), eng::ImageType::Simple);
    faceBg->raycastTarget = false;
    XUIStyle::AddIcon(face, GUIDE_FACE, 132);

    auto* name = XUIStyle::Node(box, "Name", {0, 1}, {260, 52}, {212, 26});
    XUIStyle::AddImage(name, XUIStyle::TitleSprite())->raycastTarget = false;
    XUIStyle::AddLabel(name, GUIDE_NAME, 26, Color::White(), eng::TextAnchor::MiddleCenter, true, 2,
                       Color::Hex(0x8A3F12));

    // The margins leave a text area of 592 - 64 = 528 by 210 - 96 = 114 units. A longer row text
    // has to fit in that.
    auto* text = XUIStyle::Node(box, "Content", {0.5f, 0.5f}, {W - 64, H - 96}, {0, -10});
    view->m_ContentTxt = XUIStyle::AddLabel(text, "", 28, XUIStyle::BODY, eng::TextAnchor::UpperLeft);
    view->m_ContentTxt->Style().lineSpacing = 1.15f;

    // An empty marker node: GoldPosition() converts its centre to a world point.
    auto* gold = XUIStyle::Node(box, "GoldPosition", {1, 1}, {64, 64}, {-48, -8});
    view->m_GoldPosition = gold;

    auto* arrow = XUIStyle::Node(box, "Arrow", {1, 0}, {48, 48}, {-28, 20});
    XUIStyle::AddLabel(arrow, "▼", 32, XUIStyle::TITLE, eng::TextAnchor::MiddleCenter, true);
    // Starts hidden, because the arrow tells the player that the text is complete and a tap will
    // count.
    arrow->SetActive(false);
    view->m_Arrow = arrow;
    return root;
}

eng::Vec3 XGuidePanel::GoldPosition() const {
    const eng::Vec2 w = XGuideMaskPanelCtrl::ElementWorldPos(m_GoldPosition);
    return {w.x, w.y, 0.0f};
}

void XGuidePanel::ShowArrow(bool on) {
    if (!m_Arrow) return;
    // The old tween goes first, whether the arrow is being hidden or shown again; two tweens on
    // one transform would fight over its height.
    if (m_ArrowBob) m_ArrowBob->Kill();
    m_ArrowBob.reset();
    m_Arrow->SetActive(on);
    if (!on) return;
    eng::Transform* t = m_Arrow->GetTransform();
    t->SetLocalPosition({0, 0, 0});
    // One move takes 0.4 seconds and the yoyo brings it back, so a full bob lasts 0.8 seconds.
    // With -1 loops it does not end by itself and runs until it is killed.
    m_ArrowBob = eng::Tweens::LocalMoveY(t, -8.0f, 0.4f);
    m_ArrowBob->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
}

void XGuidePanel::Show() {
    VLUIBaseView::Show();
    // Sibling order decides what is drawn on top, and it only has a meaning under a parent.
    if (GetTransform()->GetParent()) GetTransform()->SetAsLastSibling();
    if (m_Box) XUIStyle::Pop(m_Box);
}

void XGuidePanel::Hide() {
    // Stopped before the base class hides the view, so no tween keeps running on a hidden arrow.
    ShowArrow(false);
    VLUIBaseView::Hide();
}

void XGuidePanel::OnViewDestroy() {
    // The tween moves the arrow's transform and must not outlive it.
    if (m_ArrowBob) m_ArrowBob->Kill();
}
