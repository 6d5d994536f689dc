/*
 * Builds the confirm panel in code as a registered template and keeps its two action buttons for
 * the controller to bind, as they get no listener here. The frame's own close goes straight to
 * CloseView. Show runs the base show first and then applies Pop to the frame.
 */
#include "game/ui/video/XRewardedVideoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "game/ui/main/XUIStyle.h"

using eng::GameObject;

void XRewardedVideoPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XRewardedVideoPanel::Build);
}

GameObject* XRewardedVideoPanel::Build(GameObject* parent) {
    constexpr float H = 420;
    auto* root = XUIStyle::Fill(parent, "XRewardedVideoPanel");
    auto* view = root->AddComponent<XRewardedVideoPanel>();
    // Cancel is the close of this panel: the backdrop does the same.
    eng::Ref<XRewardedVideoPanel> self(view);
    view->m_Frame = XUIStylePanel::PanelFrame(
        root, TITLE, H,
        [self] {
            // The handler holds a testable reference, so a call after the view is gone does
            // nothing.
            if (self) self->CloseView();
        },
        XUIStylePanel::POPUP_W);
    XUIStyle::AddIcon(view->m_Frame.body, "🎬", 96, {0.5f, 1}, {0, 0});
    XUIStylePanel::BodyText(view->m_Frame.body, "Message", MESSAGE, {0.5f, 1}, {XUIStylePanel::POPUP_W - 48, 60},
                            {0, -104});
    // Buttons 190 wide at offsets -107 and 107 leave a gap of 24 between them.
    view->m_CancelBtn = XUIStylePanel::Action(view->m_Frame.body, "CancelBtn", CANCEL, XUIStylePanel::Kind::Secondary,
                                              {0.5f, 0}, {190, 80}, {-107, 0});
    view->m_ConfirmBtn = XUIStylePanel::Action(view->m_Frame.body, "ConfirmBtn", CONFIRM, XUIStylePanel::Kind::Video,
                                               {0.5f, 0}, {190, 80}, {107, 0});
    return root;
}

void XRewardedVideoPanel::Show() {
    VLUIBaseView::Show();
    if (m_Frame.panel) XUIStyle::Pop(m_Frame.panel);
}
