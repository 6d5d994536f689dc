/*
 * Builds the settings panel from top to bottom: sound, fullscreen and data folder, with the
 * version at the bottom edge. Texts that depend on the running game are left empty, and the
 * controls are kept in the view for the controller, which also decides which of the two sound
 * buttons is visible.
 */
#include "game/ui/small/XSetupPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XSmallPanelKit.h"

void XSetupPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XSetupPanel::Build);
}

namespace {
// A row of the panel: its title on the left, its control on the right.
eng::GameObject* Row(eng::GameObject* panel, const char* name, const char* title, float y, float height = 96) {
    // The distance y is given downwards from the panel's top and negated here, as the UI's y axis
    // points up. Rows 96 high at 96 and 200 lie 104 apart, leaving a gap of 8.
    auto* row = XUIStyle::Node(panel, name, {0.5f, 1}, {528, height}, {0, -y});
    XUIStyle::AddLabel(XUIStyle::Node(row, "Title", {0, 0.5f}, {240, height}, {8, 0}), title, 28, XUIStyle::BODY,
                       eng::TextAnchor::MiddleLeft, true)
        ->raycastTarget = false;
    return row;
}
} // namespace

eng::GameObject* XSetupPanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XSetupPanel");
    auto* view = root->AddComponent<XSetupPanel>();
    auto f = XSmallPanelKit::BuildFrame(root, view, "设置", {576, 600}, true);
    view->m_Panel = f.panel;
    view->m_CloseBtn = f.closeBtn;

    auto* sound = Row(f.panel, "Sound", "🔊 声音", 96);
    // Muted: the button that opens the sound shows; playing: the one that closes it.
    view->m_OpenSoundBtn = XUIStyle::TextButton(sound, "OpenSoundBtn", "开启", {1, 0.5f}, {200, 72}, {-8, 0}, 28);
    // Shares position and size with the button before it, so the two cover each other until the
    // controller hides one.
    view->m_CloseSoundBtn = XUIStyle::TextButton(sound, "CloseSoundBtn", "关闭", {1, 0.5f}, {200, 72}, {-8, 0}, 28);

    auto* full = Row(f.panel, "Fullscreen", "🖥️ 全屏", 200);
    view->m_FullscreenBtn = XUIStyle::TextButton(full, "FullscreenBtn", "", {1, 0.5f}, {200, 72}, {-8, 0}, 28);
    // The button call returns only the button, so its caption is looked up among the children to
    // let the controller change the text later.
    view->m_FullscreenTxt = view->m_FullscreenBtn->GetGameObject()->GetComponentInChildren<eng::Text>();

    auto* data = Row(f.panel, "DataDir", "📁 存档位置", 304, 44);
    (void)data;
    auto* path = XUIStyle::Node(f.panel, "DataDirPath", {0.5f, 1}, {528, 96}, {0, -352});
    view->m_DataDirTxt = XUIStyle::AddLabel(path, "", 22, XUIStyle::BODY, eng::TextAnchor::UpperLeft);
    // A folder path can be longer than the 528 wide box; it wraps and grows downwards from the
    // upper left corner.
    view->m_DataDirTxt->Style().wrap = true;
    view->m_DataDirTxt->raycastTarget = false;

    auto* version = XUIStyle::Node(f.panel, "Version", {0.5f, 0}, {528, 40}, {0, 32});
    view->m_VersionTxt = XUIStyle::AddLabel(version, "", 22, XUIStyle::BODY, eng::TextAnchor::MiddleCenter);
    view->m_VersionTxt->raycastTarget = false;
    return root;
}

void XSetupPanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}
