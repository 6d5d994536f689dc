#include "game/ui/info/XInfoFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/main/XUIStyle.h"

using eng::Color;

XInfoFrame XInfoFrame::Build(eng::GameObject* parent, const std::string& name, const std::string& title, eng::Vec2 size,
                             float lift) {
    XInfoFrame f;
    f.root = XUIStyle::Fill(parent, name);
    auto* back = XUIStyle::Fill(f.root, "Backdrop");
    back->AddComponent<eng::Image>()->color = Color(0, 0, 0, 0.4f);
    f.backdrop = back->AddComponent<eng::Button>();

    f.panel = XUIStyle::Node(f.root, "Panel", {0.5f, 0.5f}, size, {0, lift});
    XUIStyle::AddImage(XUIStyle::Node(f.panel, "Shadow", {0.5f, 0.5f}, size, {0, -6}), XUIStyle::ShadowSprite());
    // The panel's face takes taps, so a tap inside it never reaches the backdrop.
    XUIStyle::AddImage(XUIStyle::Fill(f.panel, "Background"), XUIStyle::PanelSprite());
    auto* bar = XUIStyle::Node(f.panel, "Title", {0.5f, 1}, {size.x - 8, 72}, {0, -4});
    XUIStyle::AddImage(bar, XUIStyle::TitleSprite());
    XUIStyle::AddLabel(bar, title, 40, Color::White(), eng::TextAnchor::MiddleCenter, true, 2, Color::Hex(0x8A3F12));
    f.closeBtn = XUIStyle::RoundButton(f.panel, "CloseBtn", "✖️", "", {1, 1}, {20, 20}, 64);
    return f;
}

void XInfoFrame::SetPressable(eng::Button* button, bool on) {
    if (!button) return;
    button->interactable = on;
    if (auto* face = dynamic_cast<eng::Image*>(button->targetGraphic)) face->grayscale = !on;
}
