/*
 * Builds the renovation overlay from a banner, a hint and a back button, placed from the screen
 * margins in XUIStyle. It holds no renovation state; the controller listens to the button, and
 * Show pops the banner after the base view has shown.
 */
#include "game/ui/renovate/XRoomRenovateUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/main/XUIStyle.h"

using eng::Color;
using eng::GameObject;

void XRoomRenovateUI::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XRoomRenovateUI::Build);
}

// The root gets no image of its own, since one filling the screen would catch the taps meant for
// furniture.
GameObject* XRoomRenovateUI::Build(GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XRoomRenovateUI");
    auto* view = root->AddComponent<XRoomRenovateUI>();

    // Below the HUD's counters, which stay on screen during renovation.
    const float top = XUIStyle::TOP_MARGIN + 56 + 24;
    auto* banner = XUIStyle::Node(root, "Banner", {0.5f, 1}, {340, 72}, {0, -top});
    XUIStyle::AddImage(banner, XUIStyle::TitleSprite());
    XUIStyle::AddIcon(banner, "🔨", 48, {0, 0.5f}, {22, 0});
    auto* title = XUIStyle::Node(banner, "Title", {1, 0.5f}, {260, 64}, {-16, 0});
    XUIStyle::AddLabel(title, TITLE, 40, Color::White(), eng::TextAnchor::MiddleCenter, true, 2, Color::Hex(0x8A3F12));
    view->m_Banner = banner;

    // The 84 is the banner's height of 72 plus a gap of 12, so the two must change together. The
    // hint's background ignores taps.
    auto* hint = XUIStyle::Node(root, "Hint", {0.5f, 1}, {400, 44}, {0, -(top + 84)});
    XUIStyle::AddImage(hint, XUIStyle::DarkPillSprite())->raycastTarget = false;
    XUIStyle::AddLabel(hint, HINT, 22, Color::White());

    view->m_BackBtn =
        XUIStyle::TextButton(root, "BackBtn", BACK, {0.5f, 0}, {300, 96}, {0, XUIStyle::BOTTOM_MARGIN + 12}, 36);
    XUIStyle::AddIcon(view->m_BackBtn->GetGameObject(), "↩️", 44, {0, 0.5f}, {28, 0});
    return root;
}

void XRoomRenovateUI::Show() {
    VLUIBaseView::Show();
    if (m_Banner) XUIStyle::Pop(m_Banner);
}
