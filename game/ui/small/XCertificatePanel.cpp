/*
 * Builds the certificate shop's widgets in code and leaves them in the view's fields for the
 * controller to bind and fill. RegisterTemplate stores Build under the template name, Build lays
 * out a gold column on the left and a video column on the right, and Show presents the finished
 * frame. The gold price starts as "0" and means nothing until the controller writes it.
 */
#include "game/ui/small/XCertificatePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XHelper.h"
#include "game/ui/small/XSmallPanelKit.h"

void XCertificatePanel::RegisterTemplate() {
    // The Has check lets this run again without registering the name twice.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XCertificatePanel::Build);
}

eng::GameObject* XCertificatePanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XCertificatePanel");
    auto* view = root->AddComponent<XCertificatePanel>();
    auto f = XSmallPanelKit::BuildFrame(root, view, "证书商店", {576, 600}, true);
    XHelper::CreateButton(f.panel, 5, 12, -8);
    // Show passes this frame to Present, so it has to be set here, before the first show.
    view->m_Panel = f.panel;
    view->m_CloseBtn = f.closeBtn;
    XUIStyle::AddIcon(f.panel, "📄", 120, {0.5f, 1}, {0, -168});
    XSmallPanelKit::BodyText(f.panel, "Hint", 268, {520, 48}, "证书可以招募老师，每天都能补充", 24);

    // Gold side: today's price over the buy button, today's count inside it.
    auto* price = XUIStyle::Node(f.panel, "Price", {0.5f, 0}, {220, 48}, {-122, 156});
    XUIStyle::AddIcon(price, "🪙", 36, {0.5f, 0.5f}, {-56, 0});
    view->m_GoldTxt = XUIStyle::AddLabel(XUIStyle::Node(price, "Value", {0.5f, 0.5f}, {120, 48}, {24, 0}), "0", 30,
                                         XUIStyle::GOLD, eng::TextAnchor::MiddleCenter, true, 2);
    // The two columns mirror each other at x -122 and 122; at 220 wide each, that leaves a gap of
    // 24 between the buttons.
    view->m_BuyBtn = XUIStyle::TextButton(f.panel, "BuyBtn", "金币购买", {0.5f, 0}, {220, 100}, {-122, 40}, 28);
    view->m_BuyTxt = XSmallPanelKit::AddSubLine(view->m_BuyBtn);

    auto* free = XUIStyle::Node(f.panel, "Free", {0.5f, 0}, {220, 48}, {122, 156});
    XUIStyle::AddLabel(free, "看视频免费领", 24, XUIStyle::BODY, eng::TextAnchor::MiddleCenter, true);
    view->m_VideoBtn = XSmallPanelKit::VideoButton(f.panel, "VideoBtn", "免费领取", {0.5f, 0}, {220, 100}, {122, 40});
    view->m_VideoTxt = XSmallPanelKit::AddSubLine(view->m_VideoBtn);
    return root;
}

void XCertificatePanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}
