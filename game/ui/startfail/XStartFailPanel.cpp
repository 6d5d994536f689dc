/*
 * Builds the start-up failure panel: a dimmed backdrop, a titled box, a message area and two
 * buttons. Build binds no click actions and leaves the message empty; it stores the buttons and
 * the label in the view, through which the controller binds the clicks and sets the reason at each
 * show.
 */
#include "game/ui/startfail/XStartFailPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"

using eng::Color;
using eng::GameObject;

void XStartFailPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XStartFailPanel::Build);
}

GameObject* XStartFailPanel::Build(GameObject* parent) {
    constexpr float W = 580, H = 560;
    auto* root = XUIStyle::Fill(parent, "XStartFailPanel");
    auto* view = root->AddComponent<XStartFailPanel>();
    root->AddComponent<eng::Image>()->color = Color(0, 0, 0, 0.4f);

    auto* panel = XUIStyle::Node(root, "Panel", {0.5f, 0.5f}, {W, H}, {0, 20});
    // Added before the background so that it lies beneath it, and set 6 units lower.
    XUIStyle::AddImage(XUIStyle::Node(panel, "Shadow", {0.5f, 0.5f}, {W, H}, {0, -6}), XUIStyle::ShadowSprite());
    XUIStyle::AddImage(XUIStyle::Fill(panel, "Background"), XUIStyle::PanelSprite());
    auto* title = XUIStyle::Node(panel, "Title", {0.5f, 1}, {W, 72});
    XUIStyle::AddImage(title, XUIStyle::TitleSprite());
    XUIStyle::AddLabel(title, TITLE, 40, Color::White(), eng::TextAnchor::MiddleCenter, true, 2, Color::Hex(0x8A3F12));

    XUIStyle::AddIcon(panel, "💾", 80, {0.5f, 1}, {0, -88});
    // The reason names a folder and a file: long paths wrap inside the panel.
    auto* message = XUIStyle::Node(panel, "Message", {0.5f, 1}, {W - 60, 270}, {0, -285});
    view->m_Message = XUIStyle::AddLabel(message, "", 22, XUIStyle::BODY, eng::TextAnchor::UpperCenter);

    view->m_RetryBtn = XUIStyle::TextButton(panel, "RetryBtn", RETRY, {0.5f, 0}, {220, 80}, {-130, 32});
    // The buttons mirror each other about the centre: at 220 wide, offsets of -130 and 130 span
    // -240 to -20 and 20 to 240, which leaves a gap of 40.
    view->m_QuitBtn = XUIStyle::TextButton(panel, "QuitBtn", QUIT, {0.5f, 0}, {220, 80}, {130, 32});
    view->m_Panel = panel;
    return root;
}

void XStartFailPanel::SetMessage(const std::string& text) {
    if (m_Message) m_Message->SetText(text);
}

const std::string& XStartFailPanel::Message() const {
    // The result is a reference, so the fallback must outlive the call; a plain local would
    // dangle.
    static const std::string none;
    return m_Message ? m_Message->GetText() : none;
}

void XStartFailPanel::Show() {
    VLUIBaseView::Show();
    if (m_Panel) XUIStyle::Pop(m_Panel);
}
