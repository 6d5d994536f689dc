/*
 * Builds the furniture panel's view from its registered template and gives the controller an empty
 * scroll list plus the name of the row template that fills it.
 */
#include "game/ui/furniture/XFurniturePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "game/ui/furniture/XFurniturePanelItem.h"
#include "game/ui/main/XUIStyle.h"

using eng::GameObject;

void XFurniturePanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XFurniturePanel::Build);
    // The row template is registered here too, because ItemTemplate() hands out its name for the
    // controller to instantiate.
    XFurniturePanelItem::RegisterTemplate();
}

GameObject* XFurniturePanel::Build(GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XFurniturePanel");
    auto* view = root->AddComponent<XFurniturePanel>();
    // The close callback holds a Ref, so it does nothing once the view is gone.
    eng::Ref<XFurniturePanel> self(view);
    view->m_Frame = XUIStylePanel::PanelFrame(root, TITLE, HEIGHT, [self] {
        if (self) self->CloseView();
    });
    view->m_ScrollView = XUIStylePanel::ScrollList(
        view->m_Frame.body, "ScrollView", {0.5f, 0.5f},
        {XUIStylePanel::PANEL_W - 2 * XUIStylePanel::PAD, HEIGHT - XUIStylePanel::TITLE_H - 3 * XUIStylePanel::PAD},
        {});
    view->m_ItemTemplate = XFurniturePanelItem::TEMPLATE;
    return root;
}

void XFurniturePanel::Show() {
    VLUIBaseView::Show();
    if (m_Frame.panel) XUIStyle::Pop(m_Frame.panel);
}
