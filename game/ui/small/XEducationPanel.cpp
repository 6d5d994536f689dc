/*
 * Assembles the education panel with a cancel and a confirm button side by side. Cancel is wired
 * here and works without the controller, while the action of confirm is added in the controller's
 * created.
 */
#include "game/ui/small/XEducationPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XHelper.h"
#include "game/ui/small/XSmallPanelKit.h"

void XEducationPanel::RegisterTemplate() {
    // Repeated calls leave the first registration in place.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XEducationPanel::Build);
}

eng::GameObject* XEducationPanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XEducationPanel");
    auto* view = root->AddComponent<XEducationPanel>();
    auto f = XSmallPanelKit::BuildFrame(root, view, "精英教育", {576, 520}, true);
    XHelper::CreateButton(f.panel, 12, 12, -8);
    // Kept for Show, which gives the frame to Present.
    view->m_Panel = f.panel;
    XUIStyle::AddIcon(f.panel, "🎓", 120, {0.5f, 1}, {0, -168});
    XSmallPanelKit::BodyText(f.panel, "Hint", 268, {520, 96},
                             "观看视频开启精英教育，老师亲自上课，怪兽们学得更快、赚得更多！", 26);
    // The template's cancel closes the panel; the controller binds only the confirm button.
    view->m_CancelBtn = XUIStyle::TextButton(f.panel, "CancelBtn", "以后再说", {0.5f, 0}, {220, 80}, {-122, 40});
    // The Ref turns a click into a no-op if the view has been destroyed. CloseView is called on
    // the view directly, so cancelling sends no event of its own.
    view->m_CancelBtn->AddListener([ref = eng::Ref<XEducationPanel>(view)] {
        if (ref) ref->CloseView();
    });
    view->m_ConfirmBtn = XSmallPanelKit::VideoButton(f.panel, "ConfirmBtn", "开启", {0.5f, 0}, {220, 80}, {122, 40});
    return root;
}

void XEducationPanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}
