/*
 * Assembles panels, popups, action buttons, list cells, scroll lists, pill tabs and countdown
 * texts from the XUIStyle builders. The builders return small structs of pointers into the object
 * tree, and the matching setters take such a struct later to repaint the piece. A popup is built
 * hidden and shown by Open(); a scroll list starts with no height and gets one from LayoutRows()
 * once it has rows. Face sprites are shared between buttons, so a change of state swaps the sprite
 * and leaves its contents alone.
 */
#include "game/ui/main/XUIStylePanel.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/utility/VLUtility.h"
#include "game/audio/XButtonAudio.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/widget/XToggleTab.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::SpriteShape;
using eng::Vec2;

namespace {

// Fills and their darker partners: the dark one serves as the button's border and as the outline
// of its texts.
constexpr Color SECONDARY = Color::Hex(0x3D8BD9);
constexpr Color SECONDARY_DARK = Color::Hex(0x2C6AA8);
constexpr Color VIDEO = Color::Hex(0x9B59B6);
constexpr Color VIDEO_DARK = Color::Hex(0x76408C);
constexpr Color DISABLED_DARK = Color::Hex(0x8A8A8A);
constexpr Color DISABLED_TEXT = Color::Hex(0xEDEDED);
constexpr Color TITLE_OUTLINE = Color::Hex(0x8A3F12);
constexpr Color RING = Color::Hex(0xF2B705);

// Only the fill is part of the key. The border counts just when the face is first made, so a given
// fill must always come with the same border, as FaceOf() and the disabled pair ensure.
std::shared_ptr<Sprite> ButtonFace(Color fill, Color border) {
    // One sprite per face colour keeps their cached pictures apart.
    static std::map<uint32_t, std::shared_ptr<Sprite>> faces;
    const uint32_t key = (uint32_t(fill.r * 255) << 16) | (uint32_t(fill.g * 255) << 8) | uint32_t(fill.b * 255);
    auto& s = faces[key];
    if (!s) {
        s = Sprite::MakeShape("UIButtonFace", SpriteShape::RoundRect, {96, 64}, fill, 12, border, 3);
        s->slice = {16, 16, 16, 16};
    }
    return s;
}

// The slice of 18 covers the corner radius of 12, so one sprite serves both square cells and wide
// rows.
std::shared_ptr<Sprite> CellSprite() {
    static auto s = [] {
        auto sp = Sprite::MakeShape("UICell", SpriteShape::RoundRect, {96, 96}, Color::Hex(0xFFFDF5), 12,
                                    Color::Hex(0xC9A27E), 3);
        sp->slice = {18, 18, 18, 18};
        return sp;
    }();
    return s;
}

// The fill is clear, so the ring can lie over a cell without covering its icon or name.
std::shared_ptr<Sprite> RingSprite() {
    static auto s = [] {
        auto sp = Sprite::MakeShape("UICellRing", SpriteShape::RoundRect, {96, 96}, Color::Clear(), 14, RING, 4);
        sp->slice = {18, 18, 18, 18};
        return sp;
    }();
    return s;
}

// The off state of a tab. It has the same size, radius and slice as the filled pill, so the two
// cover each other exactly when stacked. Slices of 27 leave a band of 2 out of the height of 56.
std::shared_ptr<Sprite> TabOutlineSprite() {
    static auto s = [] {
        auto sp = Sprite::MakeShape("UITabOutline", SpriteShape::RoundRect, {96, 56}, XUIStyle::PANEL, 28,
                                    XUIStyle::TITLE, 3);
        sp->slice = {27, 27, 27, 27};
        return sp;
    }();
    return s;
}

std::shared_ptr<Sprite> TabFilledSprite() {
    static auto s = [] {
        auto sp = Sprite::MakeShape("UITabFilled", SpriteShape::RoundRect, {96, 56}, XUIStyle::TITLE, 28,
                                    Color::Hex(0xB85A24), 3);
        sp->slice = {27, 27, 27, 27};
        return sp;
    }();
    return s;
}

// Sets both colours on every path: a kind without a case of its own ends up with the primary pair
// after the switch.
void FaceOf(XUIStylePanel::Kind kind, Color& fill, Color& dark) {
    switch (kind) {
    case XUIStylePanel::Kind::Secondary:
        fill = SECONDARY;
        dark = SECONDARY_DARK;
        return;
    case XUIStylePanel::Kind::Video:
        fill = VIDEO;
        dark = VIDEO_DARK;
        return;
    case XUIStylePanel::Kind::Primary:
        break;
    }
    fill = XUIStyle::PRIMARY;
    dark = XUIStyle::PRIMARY_DARK;
}

// Shared by PanelFrame() and PopupFrame(). Children are created from back to front: backdrop, then
// panel, and inside it shadow, background, title bar, body and close button. With an empty onClose
// the frame gets neither the backdrop tap nor the close button, so the caller has to provide
// another way out.
XUIStylePanel::Frame BuildFrame(GameObject* root, const std::string& title, Vec2 size, Vec2 pos,
                                std::function<void()> onClose, float titleSize) {
    XUIStylePanel::Frame f;
    f.root = root;
    f.backdrop = XUIStyle::Fill(root, "Backdrop");
    // A shape sprite rather than a bare colour: the shade is blended like every other picture.
    static const auto shadeSprite = [] {
        auto sp =
            Sprite::MakeShape("UIBackdrop", SpriteShape::Rect, {16, 16}, Color(0, 0, 0, 0.4f), 0, Color::Clear(), 0);
        sp->slice = {4, 4, 4, 4};
        return sp;
    }();
    XUIStyle::AddImage(f.backdrop, shadeSprite, eng::ImageType::Sliced);
    if (onClose) {
        auto* tap = f.backdrop->AddComponent<eng::Button>();
        tap->targetGraphic = nullptr; // the shade keeps its colour while pressed
        // Passes a copy, because onClose is tested and used again for the close button below.
        // Moving it here would leave that button out or without its action.
        tap->AddListener(onClose);
    }

    // Open() finds this node by the name "Panel" to play the pop, so the two must be renamed
    // together.
    f.panel = XUIStyle::Node(root, "Panel", {0.5f, 0.5f}, size, pos);
    XUIStyle::AddImage(XUIStyle::Node(f.panel, "Shadow", {0.5f, 0.5f}, size, {0, -6}), XUIStyle::ShadowSprite())
        ->raycastTarget = false;
    // The panel's face takes taps, so a tap inside it never reaches the backdrop.
    XUIStyle::AddImage(XUIStyle::Fill(f.panel, "Background"), XUIStyle::PanelSprite());
    // Inset by 4 at the top and on both sides, the width of the panel's border, so the border
    // stays visible around the bar.
    auto* bar = XUIStyle::Node(f.panel, "TitleBar", {0.5f, 1}, {size.x - 8, XUIStylePanel::TITLE_H}, {0, -4});
    XUIStyle::AddImage(bar, XUIStyle::TitleSprite())->raycastTarget = false;
    // Leaves 80 free on either side of the title. The close button reaches 48 into the panel, so a
    // long title shrinks before it gets there.
    auto* titleNode = XUIStyle::Node(bar, "Title", {0.5f, 0.5f}, {size.x - 160, XUIStylePanel::TITLE_H - 8});
    f.title = XUIStyle::AddLabel(titleNode, title, titleSize, Color::White(), eng::TextAnchor::MiddleCenter, true, 2,
                                 TITLE_OUTLINE);
    XUIStyle::SetFittedText(f.title, title, titleSize);

    // The body starts below the bar's inset of 4, the bar itself and one padding. The first pair
    // given to Stretch() insets left and bottom, the second right and top.
    const float top = 4 + XUIStylePanel::TITLE_H + XUIStylePanel::PAD;
    f.body = XUIStyle::Fill(f.panel, "Body");
    eng::EnsureRect(f.body)->Stretch({XUIStylePanel::PAD, XUIStylePanel::PAD}, {XUIStylePanel::PAD, top});
    if (onClose) {
        // Anchored and pivoted at the top right corner, then moved out by 16, so a quarter of its
        // 64 units hangs over the panel's edge each way.
        auto* go = XUIStyle::Node(f.panel, "CloseBtn", {1, 1}, {64, 64}, {16, 16});
        auto* face = XUIStyle::AddImage(go, XUIStyle::CircleSprite(XUIStyle::PANEL_BORDER), eng::ImageType::Simple);
        f.closeBtn = go->AddComponent<eng::Button>();
        f.closeBtn->targetGraphic = face;
        go->AddComponent<XButtonAudio>();
        XUIStyle::AddLabel(go, "✕", 34, XUIStyle::PANEL_BORDER, eng::TextAnchor::MiddleCenter, true);
        // The last use of onClose, so it can be moved.
        f.closeBtn->AddListener(std::move(onClose));
    }
    return f;
}

} // namespace

GameObject* XUIStylePanel::ActionButton::Go() const { return button ? button->GetGameObject() : nullptr; }

// The frame is built straight into the caller's root, whose active state is left as it is.
XUIStylePanel::Frame XUIStylePanel::PanelFrame(GameObject* root, const std::string& title, float height,
                                               std::function<void()> onClose, float width) {
    return BuildFrame(root, title, {width, height}, {0, PANEL_RAISE}, std::move(onClose), 40);
}

// Adds a root of its own that fills the parent and is switched off once built. Pass the returned
// frame's root to Open() to show it.
XUIStylePanel::Frame XUIStylePanel::PopupFrame(GameObject* parent, const std::string& name, const std::string& title,
                                               float height, std::function<void()> onClose) {
    auto* root = XUIStyle::Fill(parent, name);
    Frame f = BuildFrame(root, title, {POPUP_W, height}, {0, PANEL_RAISE}, std::move(onClose), 34);
    root->SetActive(false);
    return f;
}

void XUIStylePanel::Open(GameObject* frameRoot) {
    if (!frameRoot) return;
    frameRoot->SetActive(true);
    // Drawn over its siblings (the panel it belongs to).
    frameRoot->GetTransform()->SetAsLastSibling();
    // Only the panel pops. Scaling the whole root would shrink the backdrop too and bare the
    // screen's edges for a moment.
    for (eng::Transform* child : frameRoot->GetTransform()->Children()) {
        if (child->GetGameObject()->GetName() == "Panel") XUIStyle::Pop(child->GetGameObject());
    }
}

eng::Text* XUIStylePanel::SectionTitle(GameObject* parent, const std::string& text, Vec2 anchor, Vec2 size, Vec2 pos) {
    return XUIStyle::AddLabel(XUIStyle::Node(parent, "SectionTitle", anchor, size, pos), text, 26, XUIStyle::BODY,
                              eng::TextAnchor::MiddleLeft, true);
}

eng::Text* XUIStylePanel::BodyText(GameObject* parent, const std::string& name, const std::string& text, Vec2 anchor,
                                   Vec2 size, Vec2 pos, float fontSize) {
    return XUIStyle::AddLabel(XUIStyle::Node(parent, name, anchor, size, pos), text, fontSize, XUIStyle::BODY,
                              eng::TextAnchor::MiddleCenter);
}

// The returned struct remembers the kind, so that SetDisabled() and SetCost() can find the normal
// colours again.
XUIStylePanel::ActionButton XUIStylePanel::Action(GameObject* parent, const std::string& name,
                                                  const std::string& caption, Kind kind, Vec2 anchor, Vec2 size,
                                                  Vec2 pos, const std::string& costIcon, const std::string& cost) {
    ActionButton b;
    b.kind = kind;
    Color fill, dark;
    FaceOf(kind, fill, dark);
    auto* go = XUIStyle::Node(parent, name, anchor, size, pos);
    auto* face = XUIStyle::AddImage(go, ButtonFace(fill, dark));
    b.button = go->AddComponent<eng::Button>();
    b.button->targetGraphic = face;
    go->AddComponent<XButtonAudio>();

    // Either an icon or a text is enough to create the cost line. With an icon and an empty cost,
    // the label exists and waits for SetCost(); with neither, b.cost is not filled in and
    // SetCost() does nothing.
    const bool costLine = !costIcon.empty() || !cost.empty();
    const std::string text = kind == Kind::Video ? "▶ " + caption : caption;
    auto* cap = XUIStyle::Node(go, "Caption", {0.5f, 1}, {size.x - 16, costLine ? size.y * 0.55f : size.y - 8},
                               {0, costLine ? -4.0f : -4.0f});
    b.caption =
        XUIStyle::AddLabel(cap, text, costLine ? 26 : 30, Color::White(), eng::TextAnchor::MiddleCenter, true, 2, dark);
    // AddLabel() has set the text already; this second pass shrinks the font if the caption is
    // wider than its box.
    XUIStyle::SetFittedText(b.caption, text, costLine ? 26 : 30);
    if (costLine) {
        auto* line = XUIStyle::Node(go, "Cost", {0.5f, 0}, {size.x - 16, size.y * 0.4f}, {0, 4});
        if (!costIcon.empty()) b.costIcon = XUIStyle::AddIcon(line, costIcon, 24, {0, 0.5f}, {8, 0});
        // The icon ends at 8 + 24 = 32, and the value starts at 40. On a button 200 wide the line
        // is 184, so the value is 144 wide and aligned to the right end.
        auto* value = XUIStyle::Node(line, "Value", {1, 0.5f}, {size.x - 16 - (costIcon.empty() ? 0 : 40), 30}, {});
        b.cost = XUIStyle::AddLabel(value, cost, 22, Color::White(), eng::TextAnchor::MiddleCenter, true, 1.5f, dark);
    }
    return b;
}

// Repaints face, caption, icon and cost together. It also overrides the colours set by SetCost(),
// so on an enabled button call SetCost() afterwards to keep the warning colour of a price that
// can't be paid.
void XUIStylePanel::SetDisabled(const ActionButton& b, bool disabled, const std::string& why) {
    if (!b.button) return;
    Color fill, dark;
    FaceOf(b.kind, fill, dark);
    b.button->interactable = !disabled;
    // targetGraphic is held as a more general type; the cast gives null for anything but an Image,
    // and the face is then left alone.
    if (auto* face = dynamic_cast<eng::Image*>(b.button->targetGraphic))
        face->sprite = disabled ? ButtonFace(XUIStylePanel::DISABLED, DISABLED_DARK) : ButtonFace(fill, dark);
    if (b.caption) {
        b.caption->Style().color = disabled ? DISABLED_TEXT : Color::White();
        b.caption->Style().outlineColor = disabled ? DISABLED_DARK : dark;
    }
    if (b.costIcon) b.costIcon->grayscale = disabled;
    if (b.cost) {
        // The reason replaces the price in the cost label. Enabling the button again restores the
        // colours but not the text, so the price has to be written back with SetCost(). Without a
        // cost line the reason isn't shown.
        if (disabled && !why.empty()) {
            b.cost->SetText(why);
            b.cost->Style().color = XUIStylePanel::WARNING;
            b.cost->Style().outlineColor = Color::White();
        } else {
            b.cost->Style().color = disabled ? DISABLED_TEXT : Color::White();
            b.cost->Style().outlineColor = disabled ? DISABLED_DARK : dark;
        }
    }
}

// Changes the cost label only. The button stays clickable when the price can't be met, unless
// SetDisabled() is called as well.
void XUIStylePanel::SetCost(const ActionButton& b, const std::string& cost, bool sufficient) {
    if (!b.cost) return;
    Color fill, dark;
    FaceOf(b.kind, fill, dark);
    b.cost->SetText(cost);
    // The outline flips with the text: white on the dark shade normally, the warning colour on
    // white when the price is too high.
    b.cost->Style().color = sufficient ? Color::White() : WARNING;
    b.cost->Style().outlineColor = sufficient ? dark : Color::White();
}

// Builds the cell empty: no name, icon switched off and ring hidden. The caller fills in the
// picture and text, then uses SetSelected() and SetLocked() for its state.
XUIStylePanel::Cell XUIStylePanel::ListCell(GameObject* parent, const std::string& name, Vec2 size, float iconPx,
                                            Vec2 anchor, Vec2 pos) {
    Cell c;
    c.go = XUIStyle::Node(parent, name, anchor, size, pos);
    c.frame = XUIStyle::AddImage(c.go, CellSprite());
    c.button = c.go->AddComponent<eng::Button>();
    c.button->targetGraphic = c.frame;
    c.go->AddComponent<XButtonAudio>();
    auto* ringGo = XUIStyle::Fill(c.go, "Ring");
    // Negative insets push the ring 4 units outside the cell on every side, so it frames the
    // border instead of covering it.
    eng::EnsureRect(ringGo)->Stretch({-4, -4}, {-4, -4});
    c.ring = XUIStyle::AddImage(ringGo, RingSprite());
    c.ring->raycastTarget = false;
    c.ring->SetEnabled(false);
    // At a height of 100 the limit is a width of 140: a 300 by 100 cell is laid out as a row, a
    // 130 by 100 cell as a tile.
    const bool wide = size.x > size.y * 1.4f; // a row of a vertical list: icon left, name beside it
    // The icon waits for its sprite (an atlas request enables it).
    auto emptyIcon = [&](Vec2 anchor, Vec2 pos) {
        auto* img = XUIStyle::AddImage(XUIStyle::Node(c.go, "Icon", anchor, {iconPx, iconPx}, pos), nullptr,
                                       eng::ImageType::Simple);
        img->preserveAspect = true;
        img->raycastTarget = false;
        img->SetEnabled(false);
        return img;
    };
    if (wide) {
        c.icon = emptyIcon({0, 0.5f}, {16, 0});
        // The name starts 16 after the icon and ends 16 before the right edge. In a row 300 wide
        // with an icon of 64, it begins at 96 and is 188 wide.
        auto* label = XUIStyle::Node(c.go, "Name", {0, 1}, {size.x - iconPx - 48, 40}, {iconPx + 32, -12});
        c.name = XUIStyle::AddLabel(label, "", 26, XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
    } else {
        c.icon = emptyIcon({0.5f, 1}, {0, -10});
        // The name takes the height left below the icon, but at least 28: a tile 150 high with an
        // icon of 90 leaves 36, while a height of 120 would leave 6 and gets 28.
        auto* label =
            XUIStyle::Node(c.go, "Name", {0.5f, 0}, {size.x - 12, std::max(28.0f, size.y - iconPx - 24)}, {0, 6});
        c.name = XUIStyle::AddLabel(label, "", 22, XUIStyle::BODY, eng::TextAnchor::MiddleCenter, true);
    }
    return c;
}

// Touches this cell alone; the caller must clear the one selected before.
void XUIStylePanel::SetSelected(const Cell& c, bool selected) {
    if (c.ring) c.ring->SetEnabled(selected);
}

// The name is needed on unlocking, because locking overwrites the label. White is the neutral tint
// that gives the picture its own colours back.
void XUIStylePanel::SetLocked(const Cell& c, bool locked, const std::string& name) {
    // A black tint keeps the emoji's outline: the silhouette of the same picture.
    if (c.icon) c.icon->color = locked ? Color(0, 0, 0, 1) : Color::White();
    if (c.name) c.name->SetText(locked ? LOCKED_NAME : name);
}

// The view clips and scrolls, while the content holds the rows. Add rows under the content, then
// call LayoutRows(), since the content starts with a height of 0.
XUIStylePanel::List XUIStylePanel::ScrollList(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size,
                                              Vec2 pos) {
    List l;
    auto* view = XUIStyle::Node(parent, name, anchor, size, pos);
    // Drags anywhere in the view reach the scroll view, not only on the rows.
    XUIStyle::AddImage(view, nullptr, eng::ImageType::Simple)->color = Color(0, 0, 0, 0.0f);
    view->AddComponent<eng::RectMask>();
    // Pinned by its top edge, so the list grows downwards when LayoutRows() sets the height.
    l.content = XUIStyle::Node(view, "Content", {0.5f, 1}, {size.x, 0});
    eng::EnsureRect(l.content)->pivot = {0.5f, 1};
    l.scroll = view->AddComponent<eng::ScrollRect>();
    l.scroll->content = eng::EnsureRect(l.content);
    l.scroll->horizontal = false;
    l.scroll->vertical = true;
    l.scroll->movementType = eng::MovementType::Clamped;
    return l;
}

// Stacks the active rows from the top in sibling order. It moves rows but doesn't resize them, so
// rowHeight must be their real height. Call it again after adding, removing, hiding or showing a
// row.
void XUIStylePanel::LayoutRows(const List& list, float rowHeight, float spacing) {
    if (!list.content) return;
    float y = 0;
    int n = 0;
    for (eng::Transform* child : list.content->GetTransform()->Children()) {
        // Hidden rows take no space, so the ones after them close up.
        if (!child->GetGameObject()->IsActiveSelf()) continue;
        auto* rt = eng::EnsureRect(child->GetGameObject());
        rt->anchorMin = rt->anchorMax = {0.5f, 1};
        rt->pivot = {0.5f, 1};
        rt->anchoredPosition = {0, -y};
        y += rowHeight + spacing;
        ++n;
    }
    auto* rt = eng::EnsureRect(list.content);
    // The last row has no gap after it: three rows of 100 with spacing 10 lie at 0, -110 and -220,
    // and the content is 330 - 10 = 320 high. With no active rows the height is 0, not minus one
    // spacing.
    rt->sizeDelta = {rt->sizeDelta.x, n > 0 ? y - spacing : 0};
}

// Returns the tabs in the order of the captions, so an index means the same in both. The shared
// group ties the toggles together; no tab is switched on here, which is left to the caller.
std::vector<XToggleTab*> XUIStylePanel::PillTabs(GameObject* parent, const std::vector<std::string>& captions,
                                                 Vec2 anchor, Vec2 pos, float tabWidth) {
    std::vector<XToggleTab*> tabs;
    const float gap = 12;
    const float n = static_cast<float>(captions.size());
    // One gap fewer than there are tabs: three tabs of 150 make 3 * 150 + 2 * 12 = 474, with left
    // edges at 0, 162 and 324.
    const float stripW = n * tabWidth + (n - 1) * gap;
    auto* strip = XUIStyle::Node(parent, "Tabs", anchor, {stripW, 56}, pos);
    auto* group = strip->AddComponent<eng::ToggleGroup>();
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* go = XUIStyle::Node(strip, "Tab" + std::to_string(i), {0, 0.5f}, {tabWidth, 56},
                                  {static_cast<float>(i) * (tabWidth + gap), 0});
        eng::EnsureRect(go)->pivot = {0, 0.5f};
        auto* outline = XUIStyle::AddImage(go, TabOutlineSprite());
        // Created before the label, so the caption is drawn over the filled pill. It takes no
        // hits, which leaves taps to the outlined pill below it.
        auto* filled = XUIStyle::AddImage(XUIStyle::Fill(go, "On"), TabFilledSprite());
        filled->raycastTarget = false;
        auto* toggle = go->AddComponent<eng::Toggle>();
        toggle->targetGraphic = outline;
        toggle->graphic = filled;
        toggle->SetGroup(group);
        go->AddComponent<XButtonAudio>();
        auto* label = XUIStyle::AddLabel(go, captions[i], 26, XUIStyle::BODY, eng::TextAnchor::MiddleCenter, true);
        // The caption reads white on the filled pill and brown on the outlined one.
        eng::Ref<eng::Text> ref(label);
        // Captures the checked reference instead of the bare pointer, so a toggle that fires after
        // its label is gone does nothing.
        toggle->AddListener([ref](bool on) {
            if (ref) ref->Style().color = on ? Color::White() : XUIStyle::BODY;
        });
        tabs.push_back(go->AddComponent<XToggleTab>());
    }
    return tabs;
}

// Shows a zero time until the first SetCountdown(). There is no ticking in here: the caller has to
// pass in the remaining seconds whenever they change.
eng::Text* XUIStylePanel::Countdown(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos,
                                    float fontSize) {
    auto* t = XUIStyle::AddLabel(XUIStyle::Node(parent, name, anchor, size, pos), CountdownString(0), fontSize,
                                 XUIStyle::BODY, eng::TextAnchor::MiddleCenter, true);
    return t;
}

std::string XUIStylePanel::CountdownString(int64_t seconds, bool withHours) {
    return "⏱ " + VLUtility::TimeToString(seconds, withHours);
}

// Accepts a null text, so callers may update a timer that their layout doesn't have.
void XUIStylePanel::SetCountdown(eng::Text* text, int64_t seconds, bool withHours) {
    if (!text) return;
    text->SetText(CountdownString(seconds, withHours));
    // The colour is set on every call, so a restarted timer turns back to brown. 60 seconds still
    // reads brown, 59 gets the warning colour.
    text->Style().color = seconds < 60 ? XUIStylePanel::WARNING : XUIStyle::BODY;
}
