/*
 * Registers and builds the token pop-up view: a framed panel with a picture, a name, a description
 * and one button that closes it. Build leaves the texts empty and the picture without a sprite,
 * and keeps pointers to them for the controller to fill.
 */
#include "game/ui/small/XTokenPopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XSmallPanelKit.h"

void XTokenPopPanel::RegisterTemplate() {
    // A repeated call finds the name taken and keeps the first registration.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XTokenPopPanel::Build);
}

eng::GameObject* XTokenPopPanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XTokenPopPanel");
    auto* view = root->AddComponent<XTokenPopPanel>();
    auto f = XSmallPanelKit::BuildFrame(root, view, "获得信物", {576, 600}, true);
    view->m_Panel = f.panel;
    view->m_Img = XUIStyle::AddImage(XUIStyle::Node(f.panel, "Img", {0.5f, 1}, {128, 128}, {0, -104}), nullptr,
                                     eng::ImageType::Simple);
    view->m_Img->preserveAspect = true;
    view->m_Img->raycastTarget = false;
    view->m_NameTxt = XSmallPanelKit::BodyText(f.panel, "Name", 248, {520, 48}, "", 32, true);
    view->m_DisTxt = XSmallPanelKit::BodyText(f.panel, "Description", 304, {500, 120}, "", 26);
    view->m_DisTxt->Style().wrap = true;
    view->m_ConfirmBtn = XUIStyle::TextButton(f.panel, "ConfirmBtn", "收下", {0.5f, 0}, {240, 80}, {0, 36});
    // The listener holds a Ref and tests it before use, so it does not rely on the view still
    // being there.
    view->m_ConfirmBtn->AddListener([ref = eng::Ref<XTokenPopPanel>(view)] {
        if (ref) ref->CloseView();
    });
    return root;
}

void XTokenPopPanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}
