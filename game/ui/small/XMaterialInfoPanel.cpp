/*
 * Lays out the material details from top to bottom as icon, name and description, all blank until
 * the controller fills them for the material being shown.
 */
#include "game/ui/small/XMaterialInfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XSmallPanelKit.h"

void XMaterialInfoPanel::RegisterTemplate() {
    // Safe to repeat, as an existing registration is kept.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XMaterialInfoPanel::Build);
}

eng::GameObject* XMaterialInfoPanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XMaterialInfoPanel");
    auto* view = root->AddComponent<XMaterialInfoPanel>();
    // Over the material list: a smaller panel, so the list still frames it.
    auto f = XSmallPanelKit::BuildFrame(root, view, "材料详情", {480, 480}, true);
    view->m_Panel = f.panel;
    view->m_CloseBtn = f.closeBtn;
    view->m_Img = XUIStyle::AddImage(XUIStyle::Node(f.panel, "Img", {0.5f, 1}, {128, 128}, {0, -104}), nullptr,
                                     eng::ImageType::Simple);
    // Icons that are not square keep their proportions inside the 128 by 128 box.
    view->m_Img->preserveAspect = true;
    view->m_Img->raycastTarget = false;
    // Positions are fixed, so enlarging one block means moving those below it: the name at 248 is
    // 48 high and reaches 296, just before the description at 304.
    view->m_NameText = XSmallPanelKit::BodyText(f.panel, "Name", 248, {440, 48}, "", 32, true);
    view->m_DescriptionText = XSmallPanelKit::BodyText(f.panel, "Description", 304, {420, 140}, "", 26);
    view->m_DescriptionText->Style().wrap = true;
    return root;
}

void XMaterialInfoPanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}
