/*
 * Builds UI pieces in code from a few shape sprites. Most sprite getters keep their sprite in a
 * function static, created on the first call and shared by every user afterwards, so a caller
 * changes a look by swapping the sprite pointer, not by editing the sprite. The builders stack up:
 * Node() or Fill() makes the object, AddImage() and AddLabel() dress it, and the button builders
 * combine these with a Button and its click sound.
 */
#include "game/ui/main/XUIStyle.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/XButtonAudio.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::SpriteShape;
using eng::Vec2;

namespace {

// Sets the same slice on the four sides. It has to cover the rounded corner, so that stretching
// the middle leaves the corners undistorted: the panel has radius 16 and slice 24.
std::shared_ptr<Sprite> Sliced(const char* name, SpriteShape shape, Vec2 size, Color fill, float radius, Color border,
                               float borderWidth, float slice) {
    auto s = Sprite::MakeShape(name, shape, size, fill, radius, border, borderWidth);
    s->slice = {slice, slice, slice, slice};
    return s;
}

} // namespace

std::shared_ptr<Sprite> XUIStyle::PanelSprite() {
    static auto s = Sliced("UIPanel", SpriteShape::RoundRect, {96, 96}, PANEL, 16, PANEL_BORDER, 4, 24);
    return s;
}

// Shares the panel's 96 by 96 size and slice of 24, so both stretch alike when drawn at the same
// size.
std::shared_ptr<Sprite> XUIStyle::ShadowSprite() {
    static auto s =
        Sliced("UIShadow", SpriteShape::RoundRect, {96, 96}, Color(0, 0, 0, 0.25f), 18, Color::Clear(), 0, 24);
    return s;
}

std::shared_ptr<Sprite> XUIStyle::TitleSprite() {
    static auto s = Sliced("UITitle", SpriteShape::RoundRect, {96, 64}, TITLE, 16, Color::Hex(0xB85A24), 3, 20);
    return s;
}

std::shared_ptr<Sprite> XUIStyle::PrimarySprite() {
    static auto s = Sliced("UIPrimary", SpriteShape::RoundRect, {96, 64}, PRIMARY, 12, PRIMARY_DARK, 3, 16);
    return s;
}

// Fully round ends: the radius 28 is half the height of 56. Slices of 27 at top and bottom take
// 54, which leaves a band of 2 to stretch.
std::shared_ptr<Sprite> XUIStyle::PillSprite() {
    static auto s =
        Sliced("UIPill", SpriteShape::RoundRect, {96, 56}, Color::Hex(0xFFF8E7, 0.92f), 28, PANEL_BORDER, 3, 27);
    return s;
}

// The same scheme at height 48: radius 24, and slices of 23 that leave a band of 2.
std::shared_ptr<Sprite> XUIStyle::DarkPillSprite() {
    static auto s =
        Sliced("UIDarkPill", SpriteShape::RoundRect, {96, 48}, Color::Hex(0x4A3222, 0.72f), 24, Color::Clear(), 0, 23);
    return s;
}

std::shared_ptr<Sprite> XUIStyle::CircleSprite(Color border) {
    // Few borders are used; one sprite each keeps their cached pictures apart.
    static std::map<uint32_t, std::shared_ptr<Sprite>> byBorder;
    // Packs the border into one number, a byte per channel with red on top and alpha at the
    // bottom, so borders that differ only in alpha get separate sprites.
    const uint32_t key = (uint32_t(border.r * 255) << 24) | (uint32_t(border.g * 255) << 16) |
                         (uint32_t(border.b * 255) << 8) | uint32_t(border.a * 255);
    auto& s = byBorder[key];
    if (!s) s = Sprite::MakeShape("UICircle", SpriteShape::Circle, {96, 96}, PANEL, 0, border, 5);
    return s;
}

// Keeps no static of its own, unlike the shapes above: each call goes to the sprite factory, with
// the emoji serving as both name and content.
std::shared_ptr<Sprite> XUIStyle::EmojiSprite(const std::string& emoji, float px) {
    return Sprite::MakeEmoji(emoji, emoji, {px, px});
}

// The anchor is passed twice, as anchor and as pivot. With anchor {1, 1} and pos {-24, -32}, the
// node's top right corner lies 24 left of and 32 below the parent's top right corner.
GameObject* XUIStyle::Node(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos) {
    auto* go = GameObject::Create(name, parent);
    go->SetLayer(eng::Layers::UI);
    eng::EnsureRect(go)->Place(anchor, size, pos, anchor);
    return go;
}

GameObject* XUIStyle::Fill(GameObject* parent, const std::string& name) {
    auto* go = GameObject::Create(name, parent);
    go->SetLayer(eng::Layers::UI);
    eng::EnsureRect(go)->Stretch();
    return go;
}

// The sprite may be null, for an icon that gets its picture later or an image that is there only
// to catch drags.
eng::Image* XUIStyle::AddImage(GameObject* go, std::shared_ptr<Sprite> sprite, eng::ImageType type) {
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = std::move(sprite);
    img->type = type;
    return img;
}

// The text goes on a child of its own, so go can carry an Image as well. The returned Text
// therefore sits on that child, whose rectangle fills go.
eng::Text* XUIStyle::AddLabel(GameObject* go, const std::string& text, float size, Color color, eng::TextAnchor align,
                              bool bold, float outline, Color outlineColor) {
    auto* t = Fill(go, "Text")->AddComponent<eng::Text>();
    t->SetText(text);
    eng::TextStyle& st = t->Style();
    st.fontSize = size;
    st.color = color;
    st.alignment = align;
    st.bold = bold;
    st.outlineWidth = outline;
    st.outlineColor = outlineColor;
    return t;
}

// Wrapping is turned off and the font put back to maxSize before measuring, so a text that was
// shrunk earlier grows again when a shorter value arrives.
void XUIStyle::SetFittedText(eng::Text* text, const std::string& value, float maxSize) {
    text->SetText(value);
    eng::TextStyle& st = text->Style();
    st.wrap = false;
    st.fontSize = maxSize;
    const float width = text->GetComponent<eng::RectTransform>()->RectSize().x;
    const float wanted = text->PreferredSize().x;
    // Scales once, in proportion: maxSize 30, width 150 and a wanted width of 200 give 22.5. The
    // font never drops below 12 here, so a very long value can still be wider than its box. A
    // width of 0 keeps maxSize.
    if (width > 0 && wanted > width) st.fontSize = std::max(12.0f, maxSize * width / wanted);
}

eng::Image* XUIStyle::AddIcon(GameObject* parent, const std::string& emoji, float px, Vec2 anchor, Vec2 pos) {
    auto* img = AddImage(Node(parent, "Icon", anchor, {px, px}, pos), EmojiSprite(emoji, px), eng::ImageType::Simple);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

eng::Button* XUIStyle::RoundButton(GameObject* parent, const std::string& name, const std::string& emoji,
                                   const std::string& caption, Vec2 anchor, Vec2 pos, float diameter) {
    auto* go = Node(parent, name, anchor, {diameter, diameter}, pos);
    auto* face = AddImage(go, CircleSprite(PANEL_BORDER), eng::ImageType::Simple);
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = face;
    go->AddComponent<XButtonAudio>();
    // For a diameter of 100 the emoji is 58 wide and sits 6 above the centre, which leaves room
    // for the caption tag.
    if (!emoji.empty()) AddIcon(go, emoji, diameter * 0.58f, {0.5f, 0.5f}, {0, diameter * 0.06f});
    if (!caption.empty()) {
        // The caption tag hangs over the lower rim; it belongs to the button, so taps on it count.
        const float w = 22.0f * static_cast<float>(caption.size() / 3) + 28.0f;
        // The width allows 22 units for every three bytes, the UTF-8 length of a common Chinese
        // character, plus 28 of padding: two such characters make 72. Of the tag's 32 units of
        // height, 14 hang below the button.
        auto* tag = Node(go, "Caption", {0.5f, 0.0f}, {w, 32}, {0, -14});
        AddImage(tag, TitleSprite());
        AddLabel(tag, caption, 22, Color::White(), eng::TextAnchor::MiddleCenter, true, 1.5f, Color::Hex(0x8A3F12));
    }
    return button;
}

eng::Button* XUIStyle::TextButton(GameObject* parent, const std::string& name, const std::string& caption, Vec2 anchor,
                                  Vec2 size, Vec2 pos, float fontSize) {
    auto* go = Node(parent, name, anchor, size, pos);
    auto* face = AddImage(go, PrimarySprite());
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = face;
    go->AddComponent<XButtonAudio>();
    AddLabel(go, caption, fontSize, Color::White(), eng::TextAnchor::MiddleCenter, true, 2, PRIMARY_DARK);
    return button;
}

// The start scale is set on every call, so the pop plays again each time. OutBack runs slightly
// past 1 before it settles.
void XUIStyle::Pop(GameObject* go) {
    eng::Transform* t = go->GetTransform();
    t->SetLocalScale({0.9f, 0.9f, 1.0f});
    eng::Tweens::Scale(t, 1.0f, 0.15f)->SetEase(eng::Ease::OutBack);
}
