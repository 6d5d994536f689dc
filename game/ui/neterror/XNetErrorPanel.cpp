/*
 * Builds the network-error screen's object tree in code, registers that builder under the template
 * name, and pops the panel each time the view is shown. Build stores the confirm button and the
 * panel node in the view component it adds, so the controller and Show have something to work with
 * only after Build has run.
 */
#include "game/ui/neterror/XNetErrorPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/main/XUIStyle.h"

using eng::Color;
using eng::GameObject;

void XNetErrorPanel::RegisterTemplate() {
    // The check lets each new controller call this again without registering the name twice.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XNetErrorPanel::Build);
}

GameObject* XNetErrorPanel::Build(GameObject* parent) {
    constexpr float W = 520, H = 420;
    auto* root = XUIStyle::Fill(parent, "XNetErrorPanel");
    auto* view = root->AddComponent<XNetErrorPanel>();
    // The backdrop takes every tap that misses the panel.
    root->AddComponent<eng::Image>()->color = Color(0, 0, 0, 0.4f);

    auto* panel = XUIStyle::Node(root, "Panel", {0.5f, 0.5f}, {W, H}, {0, 20});
    XUIStyle::AddImage(XUIStyle::Node(panel, "Shadow", {0.5f, 0.5f}, {W, H}, {0, -6}), XUIStyle::ShadowSprite());
    XUIStyle::AddImage(XUIStyle::Fill(panel, "Background"), XUIStyle::PanelSprite());
    auto* title = XUIStyle::Node(panel, "Title", {0.5f, 1}, {W, 72});
    XUIStyle::AddImage(title, XUIStyle::TitleSprite());
    XUIStyle::AddLabel(title, TITLE, 40, Color::White(), eng::TextAnchor::MiddleCenter, true, 2, Color::Hex(0x8A3F12));

    XUIStyle::AddIcon(panel, "📡", 88, {0.5f, 1}, {0, -92});
    auto* message = XUIStyle::Node(panel, "Message", {0.5f, 1}, {W - 80, 80}, {0, -192});
    XUIStyle::AddLabel(message, MESSAGE, 26, XUIStyle::BODY, eng::TextAnchor::MiddleCenter);

    view->m_ConfirmBtn = XUIStyle::TextButton(panel, "ConfirmBtn", CONFIRM, {0.5f, 0}, {240, 80}, {0, 32});
    view->m_Panel = panel;
    return root;
}

void XNetErrorPanel::Show() {
    VLUIBaseView::Show();
    // m_Panel stays null on a view that Build did not make; such a view is shown without the pop.
    if (m_Panel) XUIStyle::Pop(m_Panel);
}
