/*
 * Builds the empty shell of the school level list: frame, hint line and scroll view. Build leaves
 * the scroll content without rows and hands it out through the view, and the controller adds the
 * rows afterwards.
 */
#include "game/ui/small/XSchoolLevelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XHelper.h"
#include "game/ui/small/XSmallPanelKit.h"

void XSchoolLevelPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XSchoolLevelPanel::Build);
}

eng::GameObject* XSchoolLevelPanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XSchoolLevelPanel");
    auto* view = root->AddComponent<XSchoolLevelPanel>();
    // The last argument lifts the panel by 20 in place of the default 40, so this 900 high panel
    // sits lower than the others would.
    auto f = XSmallPanelKit::BuildFrame(root, view, "学校等级", {576, 900}, true, 20);
    XHelper::CreateButton(f.panel, 4, 12, -8);
    view->m_Panel = f.panel;
    view->m_CloseBtn = f.closeBtn;
    XSmallPanelKit::BodyText(f.panel, "Hint", 110, {520, 40}, "声望越高，学校等级越高", 24);
    auto scroll = XSmallPanelKit::ScrollView(f.panel, "ScrollView", 148, {528, 728});
    view->m_ScrollView = scroll.scroll;
    view->m_Content = scroll.content;
    return root;
}

void XSchoolLevelPanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}
