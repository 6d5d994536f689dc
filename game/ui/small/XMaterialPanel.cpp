/*
 * Builds the material list's frame and a recycling scroll list that creates its cells from a named
 * template. The view holds no items of its own: the controller supplies the data and switches the
 * empty hint on or off.
 */
#include "game/ui/small/XMaterialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XHelper.h"
#include "game/ui/small/XMaterialPanelItem.h"
#include "game/ui/small/XSmallPanelKit.h"

void XMaterialPanel::RegisterTemplate() {
    // The list refers to its cells by template name alone, so that template must be registered
    // before the list needs a cell.
    XMaterialPanelItem::RegisterTemplate();
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XMaterialPanel::Build);
}

eng::GameObject* XMaterialPanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XMaterialPanel");
    auto* view = root->AddComponent<XMaterialPanel>();
    auto f = XSmallPanelKit::BuildFrame(root, view, "材料", {576, 880}, true, 20);
    XHelper::CreateButton(f.panel, 9, 12, -8);
    view->m_Panel = f.panel;
    view->m_CloseBtn = f.closeBtn;

    auto* list = XUIStyle::Node(f.panel, "ScrollView", {0.5f, 1}, {528, 760}, {0, -96});
    list->AddComponent<eng::Image>()->color = eng::Color::Hex(0xF3E6C8, 0.6f);
    // Cells scrolled partly out are cut off at the list's edge instead of drawing over the rest of
    // the panel.
    list->AddComponent<eng::RectMask>();
    auto* content = eng::GameObject::Create("Content", list);
    // This object is created bare, so it gets its layer here and its rect transform on the next
    // line, which has to exist before the list fetches it below.
    content->SetLayer(list->GetLayer());
    eng::EnsureRect(content);
    view->m_ScrollView = list->AddComponent<eng::LoopScrollRect>();
    view->m_ScrollView->content = content->GetComponent<eng::RectTransform>();
    view->m_ScrollView->cellTemplate = XMaterialPanelItem::TEMPLATE;
    // Taking the height from the item class keeps the row positions right if the cell is resized.
    view->m_ScrollView->cellHeight = XMaterialPanelItem::HEIGHT;
    view->m_ScrollView->spacing = 12;
    view->m_EmptyTxt =
        XSmallPanelKit::BodyText(f.panel, "Empty", 400, {480, 80}, "还没有材料，去市场或工作中获得吧", 26);
    return root;
}

void XMaterialPanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}
