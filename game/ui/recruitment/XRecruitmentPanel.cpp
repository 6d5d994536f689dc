/*
 * Builds the recruitment panel inside the shared XInfoFrame and keeps the frame's backdrop, close
 * button and panel next to its own controls. Build fixes only the layout and starting texts; the
 * certificate count and the state of the draw buttons come from the controller each time the panel
 * is shown. Show adds the pop effect on top of the base view's own showing.
 */
#include "game/ui/recruitment/XRecruitmentPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/info/XInfoFrame.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/widget/XGuideElement.h"

using eng::Color;
using eng::GameObject;

void XRecruitmentPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XRecruitmentPanel::Build);
}

GameObject* XRecruitmentPanel::Build(GameObject* parent) {
    constexpr float W = 576, H = 560;
    XInfoFrame frame = XInfoFrame::Build(parent, "XRecruitmentPanel", TITLE, {W, H});
    auto* root = frame.root;
    auto* view = root->AddComponent<XRecruitmentPanel>();
    view->m_Backdrop = frame.backdrop->GetGameObject();
    view->m_CloseBtn = frame.closeBtn;
    auto* panel = frame.panel;
    view->m_Panel = panel;

    // A row of teachers waiting behind the curtain.
    auto* stage = XUIStyle::Node(panel, "Stage", {0.5f, 1}, {W - 48, 190}, {0, -96});
    XUIStyle::AddImage(stage, XUIStyle::PillSprite())->raycastTarget = false;
    const char* faces[] = {"🧙‍♀️", "🧑‍🔬", "🧛", "🧝", "🦸"};
    // The icons stand 100 apart around the centre, at -200, -100, 0, 100 and 200. Tinting black
    // turns all but the middle one into silhouettes.
    for (int i = 0; i < 5; ++i) {
        auto* icon = XUIStyle::AddIcon(stage, faces[i], 84, {0.5f, 0.5f}, {float(i - 2) * 100.0f, 10});
        if (i != 2) icon->color = Color::Black();
    }
    auto* hint = XUIStyle::Node(stage, "Hint", {0.5f, 0}, {W - 80, 36}, {0, 6});
    XUIStyle::AddLabel(hint, "每次招聘消耗1张证书", 22, XUIStyle::BODY, eng::TextAnchor::MiddleCenter);

    auto* count = XUIStyle::Node(panel, "Certificates", {0.5f, 1}, {W - 48, 80}, {0, -304});
    XUIStyle::AddIcon(count, "📄", 56, {0, 0.5f}, {40, 0});
    // The zero is a starting text that the controller overwrites when the panel is shown.
    view->m_CountTxt = XUIStyle::AddLabel(XUIStyle::Node(count, "Count", {0, 0.5f}, {260, 60}, {110, 0}), "证书: 0", 30,
                                          XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
    view->m_CertificateBtn = XUIStylePanel::Action(count, "CertificateBtn", CERTIFICATE, XUIStylePanel::Kind::Secondary,
                                                   {1, 0.5f}, {170, 64}, {-8, 0})
                                 .button;

    using Kind = XUIStylePanel::Kind;
    // The whole ActionButton is kept, not just its button, because the controller passes it to
    // SetPressable to change the price text along with the state.
    view->m_Single =
        XUIStylePanel::Action(panel, "SingleBtn", SINGLE, Kind::Primary, {0.5f, 0}, {220, 96}, {-122, 40}, "📄", "x1");
    view->m_Five =
        XUIStylePanel::Action(panel, "FiveBtn", FIVE, Kind::Primary, {0.5f, 0}, {220, 96}, {122, 40}, "📄", "x5");
    view->m_SingleBtn = view->m_Single.button;
    XGuideElement::Attach(view->m_SingleBtn->GetGameObject(), GUIDE_SINGLE);
    view->m_FiveBtn = view->m_Five.button;
    return root;
}

// Pops the inner panel and not the root, which leaves the backdrop out of the effect.
void XRecruitmentPanel::Show() {
    VLUIBaseView::Show();
    if (m_Panel) XUIStyle::Pop(m_Panel);
}
