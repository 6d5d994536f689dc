/*
 * ShowDialog builds a view on the dialog layer and records it in m_Open, oldest first, so the last
 * entry is the top dialog. Button presses and CancelTop both go through Answer, which removes the
 * entry and then reports to VLDialogManager; DissmissDialog removes it without reporting an
 * answer. Ids count up from 1 and tie a view, its listeners and the manager's record together.
 */
#include "game/sdk/desktop/XDesktopDialogs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sdk/VLDialogManager.h"
#include "game/sdk/desktop/XDesktopOverlay.h"
#include "game/ui/main/XUIStyle.h"

using eng::Color;
using eng::GameObject;

namespace {
constexpr Color SECONDARY = Color::Hex(0x3D8BD9);
constexpr Color SECONDARY_DARK = Color::Hex(0x2C6AA8);
} // namespace

// The dialog layer outlives this object and the button listeners capture this, so views still open
// must go too. Nobody is sent an answer for them.
XDesktopDialogs::~XDesktopDialogs() {
    for (auto& open : m_Open)
        if (auto* go = open.view.Get()) eng::Destroy(go);
}

int XDesktopDialogs::ShowDialog(const std::string& title, const std::string& msg, const std::string& ok,
                                const std::string& close) {
    const int id = m_NextID++;
    const bool hasTitle = !title.empty();
    // Title bar, message and button row: 376 high with a title, 304 without.
    const float h = (hasTitle ? 72.0f : 0.0f) + 200.0f + 104.0f;

    auto* root = XUIStyle::Fill(XDesktopOverlay::DialogLayer(), "Dialog" + std::to_string(id));
    // Modal: the backdrop takes every touch that misses the panel, and does nothing with it.
    root->AddComponent<eng::Image>()->color = Color(0, 0, 0, 0.4f);
    auto* panel = XUIStyle::Node(root, "Panel", {0.5f, 0.5f}, {WIDTH, h}, {0, 40});
    XUIStyle::AddImage(XUIStyle::Node(panel, "Shadow", {0.5f, 0.5f}, {WIDTH, h}, {0, -6}), XUIStyle::ShadowSprite());
    XUIStyle::AddImage(XUIStyle::Fill(panel, "Background"), XUIStyle::PanelSprite());
    if (hasTitle) {
        auto* bar = XUIStyle::Node(panel, "Title", {0.5f, 1}, {WIDTH, 72});
        XUIStyle::AddImage(bar, XUIStyle::TitleSprite());
        XUIStyle::AddLabel(bar, title, 40, Color::White(), eng::TextAnchor::MiddleCenter, true, 2,
                           Color::Hex(0x8A3F12));
    }
    // The message hangs from the panel's top edge and moves down by the bar's 72 when there is a
    // title.
    auto* message = XUIStyle::Node(panel, "Message", {0.5f, 1}, {WIDTH - 48, 200}, {0, hasTitle ? -72.0f : 0.0f});
    XUIStyle::AddLabel(message, msg, 30, XUIStyle::BODY, eng::TextAnchor::MiddleCenter, true);

    // Cancel on the left, confirm on the right; a lone button sits in the middle.
    const bool hasOk = !ok.empty() || close.empty();
    const bool hasClose = !close.empty();
    constexpr float Y = 32.0f;
    if (hasOk && hasClose) {
        // The centres are 220 apart and each button is 196 wide, which leaves a gap of 24 between
        // them.
        XDesktopOverlay::Button(panel, "CloseBtn", close, SECONDARY, SECONDARY_DARK, {0.5f, 0}, {196, 80}, {-110, Y})
            ->AddListener([this, id] { Answer(id, false); });
        XDesktopOverlay::Button(panel, "OkBtn", ok, XUIStyle::PRIMARY, XUIStyle::PRIMARY_DARK, {0.5f, 0}, {196, 80},
                                {110, Y})
            ->AddListener([this, id] { Answer(id, true); });
    } else if (hasClose) {
        // A lone cancel button wears the primary colours, since there is no confirm button to
        // stand out from it, but it still answers as a cancel.
        XDesktopOverlay::Button(panel, "CloseBtn", close, XUIStyle::PRIMARY, XUIStyle::PRIMARY_DARK, {0.5f, 0},
                                {240, 80}, {0, Y})
            ->AddListener([this, id] { Answer(id, false); });
    } else {
        // The default caption is needed only when both captions came in empty.
        XDesktopOverlay::Button(panel, "OkBtn", ok.empty() ? DEFAULT_OK : ok, XUIStyle::PRIMARY, XUIStyle::PRIMARY_DARK,
                                {0.5f, 0}, {240, 80}, {0, Y})
            ->AddListener([this, id] { Answer(id, true); });
    }
    XUIStyle::Pop(panel);
    m_Open.push_back({id, root});
    return id;
}

void XDesktopDialogs::Answer(int id, bool ok) {
    // Off the screen first: the answer may open the next dialog.
    Remove(id);
    // The manager may already be gone at shutdown; the dialog still closes, and its answer is
    // dropped.
    if (!VLDialogManager::Exists()) return;
    if (ok)
        VLDialogManager::SP()->OnSubmit(std::to_string(id));
    else
        VLDialogManager::SP()->OnCancel(std::to_string(id));
}

void XDesktopDialogs::DissmissDialog(int id) { Remove(id); }

// An id that is not open is ignored, so a dismissal arriving after the player's press does
// nothing.
void XDesktopDialogs::Remove(int id) {
    auto it = std::find_if(m_Open.begin(), m_Open.end(), [id](const Open& o) { return o.id == id; });
    if (it == m_Open.end()) return;
    // The view can have been destroyed elsewhere, which leaves the Ref null; the entry is erased
    // all the same, or it would keep taking the back button.
    if (auto* go = it->view.Get()) eng::Destroy(go);
    m_Open.erase(it);
}

bool XDesktopDialogs::CancelTop() {
    if (m_Open.empty()) return false;
    // The id is passed by value, so it stays valid when Answer erases the entry it came from. The
    // true result tells the platform's frame handler that Escape is used up, and neither an ad nor
    // a screen reacts to the same press.
    Answer(m_Open.back().id, false);
    return true;
}

// Null for an id that is not open, and also for an open one whose view has been destroyed.
GameObject* XDesktopDialogs::View(int id) const {
    for (const auto& o : m_Open)
        if (o.id == id) return o.view.Get();
    return nullptr;
}
