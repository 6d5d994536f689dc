// The house anatomy of panels, one call per piece, so that every screen built in code reads as
// the same game: the panel frame (backdrop, shadow, title bar, round close control, open pop),
// section titles, action buttons (primary, secondary, video) with a cost line, the disabled look,
// list cells with a selection ring and a locked silhouette, pill tabs, countdown texts and the
// small pop-up frame that sits over a panel. Sizes are reference units (640 x 1136).
// Everything built belongs to the parent given; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace eng {
class Button;
class ScrollRect;
class GameObject;
class Image;
class Text;
} // namespace eng
class XToggleTab;

class XUIStylePanel {
public:
    static constexpr float PANEL_W = 576.0f;
    static constexpr float TITLE_H = 72.0f;
    static constexpr float PAD = 24.0f;
    static constexpr float POPUP_W = 480.0f;
    static constexpr float PANEL_RAISE = 40.0f;                      // the panel sits this much above the middle
    static constexpr eng::Color WARNING = eng::Color::Hex(0xD9534F); // not enough, under a minute
    static constexpr eng::Color DISABLED = eng::Color::Hex(0xB0B0B0);

    // A panel: `root` fills the canvas (the view's object), `backdrop` the 40 % black behind
    // that takes every tap missing the panel, `panel` the rounded frame, `body` the area under
    // the title bar inside the padding where content goes.
    struct Frame {
        eng::GameObject* root = nullptr;
        eng::GameObject* backdrop = nullptr;
        eng::GameObject* panel = nullptr;
        eng::GameObject* body = nullptr;
        eng::Text* title = nullptr;
        eng::Button* closeBtn = nullptr; // null when the panel has no close control
    };
    // Builds the frame inside `root` (a node filling the canvas, usually the view's own object).
    // With a close action the ✕ and the backdrop both run it; without one the backdrop only
    // swallows taps.
    static Frame PanelFrame(eng::GameObject* root, const std::string& title, float height,
                            std::function<void()> onClose = {}, float width = PANEL_W);
    // The small pop-up over a panel (purchase, refresh, result): its own backdrop over the whole
    // canvas, 480 wide, no ✕ unless onClose is given. Starts inactive; Open() shows it with the pop.
    static Frame PopupFrame(eng::GameObject* parent, const std::string& name, const std::string& title, float height,
                            std::function<void()> onClose = {});
    static void Open(eng::GameObject* frameRoot);

    // A section title (size 26, bold, body colour), left-aligned in a node of the given place.
    static eng::Text* SectionTitle(eng::GameObject* parent, const std::string& text, eng::Vec2 anchor, eng::Vec2 size,
                                   eng::Vec2 pos);
    // Body text (26) or small text (22) filling a new node.
    static eng::Text* BodyText(eng::GameObject* parent, const std::string& name, const std::string& text,
                               eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos, float fontSize = 26.0f);

    enum class Kind { Primary, Secondary, Video };
    // A rounded action button: caption (30, or 26 with a cost line) and, when costIcon or cost
    // are given, a cost line (22) with its icon under the caption. A video button carries ▶
    // before its caption and the purple face.
    struct ActionButton {
        eng::Button* button = nullptr;
        eng::Text* caption = nullptr;
        eng::Text* cost = nullptr;      // null without a cost line
        eng::Image* costIcon = nullptr; // null without a cost icon
        Kind kind = Kind::Primary;
        eng::GameObject* Go() const;
    };
    static ActionButton Action(eng::GameObject* parent, const std::string& name, const std::string& caption, Kind kind,
                               eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos, const std::string& costIcon = "",
                               const std::string& cost = "");
    // The disabled look: grey face, pale caption, greyed icon, not interactable. `why` (the
    // missing amount, say) replaces the cost line in the warning colour while disabled; an empty
    // `why` keeps the cost line.
    static void SetDisabled(const ActionButton& b, bool disabled, const std::string& why = "");
    static void SetCost(const ActionButton& b, const std::string& cost, bool sufficient = true);

    // A list cell: rounded cream frame, a 4 px highlight ring (hidden until selected), an icon
    // centred in the upper part, a name under it (two lines at most) and a tap target.
    struct Cell {
        eng::GameObject* go = nullptr;
        eng::Button* button = nullptr;
        eng::Image* frame = nullptr;
        eng::Image* ring = nullptr;
        eng::Image* icon = nullptr;
        eng::Text* name = nullptr;
    };
    static Cell ListCell(eng::GameObject* parent, const std::string& name, eng::Vec2 size, float iconPx,
                         eng::Vec2 anchor = {0.5f, 0.5f}, eng::Vec2 pos = {});
    static void SetSelected(const Cell& c, bool selected);
    // Locked: the icon drawn as a black silhouette and the name "????"; unlocked: the icon in
    // colour and `name`.
    static void SetLocked(const Cell& c, bool locked, const std::string& name);
    static constexpr const char* LOCKED_NAME = "????";

    // A clipped vertical scroll view; rows go under `content` (top-anchored, its height set by
    // the screen to fit the rows, see SetContentHeight).
    struct List {
        eng::ScrollRect* scroll = nullptr;
        eng::GameObject* content = nullptr;
    };
    static List ScrollList(eng::GameObject* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size,
                           eng::Vec2 pos);
    // Stacks the active children of the content from its top with `spacing` between them and
    // sizes the content to hold them.
    static void LayoutRows(const List& list, float rowHeight, float spacing = 12.0f);

    // A strip of pill tabs under the title bar; the chosen one is filled, the others outlined.
    // The tabs are XToggleTabs in one toggle group; screens give them their index and callback.
    static std::vector<XToggleTab*> PillTabs(eng::GameObject* parent, const std::vector<std::string>& captions,
                                             eng::Vec2 anchor, eng::Vec2 pos, float tabWidth = 180.0f);

    // A countdown text "⏱ hh:mm:ss" (or mm:ss without hours), warning colour under a minute.
    static eng::Text* Countdown(eng::GameObject* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size,
                                eng::Vec2 pos, float fontSize = 26.0f);
    static void SetCountdown(eng::Text* text, int64_t seconds, bool withHours = true);
    static std::string CountdownString(int64_t seconds, bool withHours = true);
};
