/*
 * Builds the reward panel's objects in code and keeps in the view the controls that its controller
 * fills and wires. RegisterTemplate has to run before the panel is first made, because it ties
 * Build to the template name. Show needs the panel stored by Build.
 */
#include "game/ui/small/XRewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XHelper.h"
#include "game/ui/small/XSmallPanelKit.h"

void XRewardPanel::RegisterTemplate() {
    // The Has check lets a repeated call pass without registering the same name twice.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XRewardPanel::Build);
}

eng::GameObject* XRewardPanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XRewardPanel");
    auto* view = root->AddComponent<XRewardPanel>();
    auto f = XSmallPanelKit::BuildFrame(root, view, "额外收益", {576, 560}, true);
    XHelper::CreateButton(f.panel, 10, 12, -8);
    view->m_Panel = f.panel;
    view->m_CloseBtn = f.closeBtn;
    XUIStyle::AddIcon(f.panel, "🪙", 120, {0.5f, 1}, {0, -168});
    XSmallPanelKit::BodyText(f.panel, "Hint", 268, {520, 48}, "怪兽们一直在努力学习，额外收益最多累积8小时", 24);
    auto* gold = XUIStyle::Node(f.panel, "Gold", {0.5f, 1}, {480, 64}, {0, -330});
    view->m_GoldTxt = XUIStyle::AddLabel(gold, "0", 44, XUIStyle::GOLD, eng::TextAnchor::MiddleCenter, true, 3);
    // The claim buttons sit 122 left and right of the centre, so with a width of 220 the gap
    // between them is 244 - 220 = 24.
    view->m_NormalBtn = XUIStyle::TextButton(f.panel, "NormalBtn", "领取", {0.5f, 0}, {220, 80}, {-122, 40});
    view->m_DoubleBtn = XSmallPanelKit::VideoButton(f.panel, "DoubleBtn", "双倍领取", {0.5f, 0}, {220, 80}, {122, 40});
    return root;
}

void XRewardPanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}
