#include "game/ui/small/XCertificatePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XSmallPanelKit.h"

void XCertificatePanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XCertificatePanel::Build);
}

eng::GameObject* XCertificatePanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XCertificatePanel");
    auto* view = root->AddComponent<XCertificatePanel>();
    auto f = XSmallPanelKit::BuildFrame(root, view, "证书商店", {576, 600}, true);
    view->m_Panel = f.panel;
    view->m_CloseBtn = f.closeBtn;
    XUIStyle::AddIcon(f.panel, "📄", 120, {0.5f, 1}, {0, -168});
    XSmallPanelKit::BodyText(f.panel, "Hint", 252, {520, 64}, "证书可以招募老师，每天都能补充", 24);

    // Gold side: the price over the buy button, today's count inside it under the caption.
    auto* price = XUIStyle::Node(f.panel, "Price", {0.5f, 0}, {220, 48}, {-122, 148});
    XUIStyle::AddIcon(price, "🪙", 36, {0, 0.5f}, {18, 0});
    view->m_GoldTxt = XUIStyle::AddLabel(XUIStyle::Node(price, "Value", {1, 0.5f}, {170, 48}), "0", 30, XUIStyle::GOLD,
                                         eng::TextAnchor::MiddleLeft, true, 2);
    view->m_BuyBtn = XUIStyle::TextButton(f.panel, "BuyBtn", "金币购买", {0.5f, 0}, {220, 96}, {-122, 40}, 28);
    auto* buyCount = XUIStyle::Node(view->m_BuyBtn->GetGameObject(), "Count", {0.5f, 0}, {200, 30}, {0, 6});
    view->m_BuyTxt = XUIStyle::AddLabel(buyCount, "", 22, eng::Color::White(), eng::TextAnchor::MiddleCenter);

    view->m_VideoBtn = XSmallPanelKit::VideoButton(f.panel, "VideoBtn", "免费领取", {0.5f, 0}, {220, 96}, {122, 40});
    auto* videoCount = XUIStyle::Node(view->m_VideoBtn->GetGameObject(), "Count", {0.5f, 0}, {200, 30}, {0, 6});
    view->m_VideoTxt = XUIStyle::AddLabel(videoCount, "", 22, eng::Color::White(), eng::TextAnchor::MiddleCenter);
    return root;
}

void XCertificatePanel::Show() {
    VLUIBaseView::Show();
    if (m_Panel) XUIStyle::Pop(m_Panel);
}
