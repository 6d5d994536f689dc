// The house look of our screens built in code: the palette, the rounded shapes (built once and
// shared), and builders for the recurring pieces (anchored nodes, labels, emoji icons, round
// icon buttons with a caption, wide text buttons (both click with the button sound), the open
// pop).
// Everything it builds belongs to the parent it is given; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Image.h"

namespace eng {
class Button;
class GameObject;
class Text;
struct Sprite;
} // namespace eng

class XUIStyle {
public:
    static constexpr float SIDE_MARGIN = 24.0f; // safe margins of HUD elements, reference units
    static constexpr float TOP_MARGIN = 32.0f;
    static constexpr float BOTTOM_MARGIN = 32.0f;

    static constexpr eng::Color PANEL = eng::Color::Hex(0xFFF8E7);
    static constexpr eng::Color PANEL_BORDER = eng::Color::Hex(0x7A4E2D);
    static constexpr eng::Color TITLE = eng::Color::Hex(0xE8793A);
    static constexpr eng::Color PRIMARY = eng::Color::Hex(0x4CAF50);
    static constexpr eng::Color PRIMARY_DARK = eng::Color::Hex(0x3E8E41);
    static constexpr eng::Color GOLD = eng::Color::Hex(0xF2B705);
    static constexpr eng::Color GOLD_OUTLINE = eng::Color::Hex(0x5A3A00);
    static constexpr eng::Color PRESTIGE = eng::Color::Hex(0x8E44AD);
    static constexpr eng::Color BODY = eng::Color::Hex(0x4A3222);

    // Shared sprites (sliced where they stretch).
    static std::shared_ptr<eng::Sprite> PanelSprite();
    static std::shared_ptr<eng::Sprite> ShadowSprite();
    static std::shared_ptr<eng::Sprite> TitleSprite();
    static std::shared_ptr<eng::Sprite> PrimarySprite();
    static std::shared_ptr<eng::Sprite> PillSprite();
    static std::shared_ptr<eng::Sprite> DarkPillSprite();
    static std::shared_ptr<eng::Sprite> CircleSprite(eng::Color border);
    static std::shared_ptr<eng::Sprite> EmojiSprite(const std::string& emoji, float px);

    // A UI node anchored at a point of its parent, its pivot at the same point; pos is measured
    // from that anchor (y up).
    static eng::GameObject* Node(eng::GameObject* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size,
                                 eng::Vec2 pos = {});
    // A node filling its parent.
    static eng::GameObject* Fill(eng::GameObject* parent, const std::string& name);
    static eng::Image* AddImage(eng::GameObject* go, std::shared_ptr<eng::Sprite> sprite,
                                eng::ImageType type = eng::ImageType::Sliced);
    // A text child filling go.
    static eng::Text* AddLabel(eng::GameObject* go, const std::string& text, float size, eng::Color color,
                               eng::TextAnchor align = eng::TextAnchor::MiddleCenter, bool bold = false,
                               float outline = 0.0f, eng::Color outlineColor = GOLD_OUTLINE);
    // Sets a one-line text, shrinking its font from maxSize until it fits its rectangle (long
    // money texts in the counters).
    static void SetFittedText(eng::Text* text, const std::string& value, float maxSize);
    // An emoji picture that takes no pointer hits.
    static eng::Image* AddIcon(eng::GameObject* parent, const std::string& emoji, float px,
                               eng::Vec2 anchor = {0.5f, 0.5f}, eng::Vec2 pos = {});
    // A round cream button with an emoji and a caption tag hanging over its lower edge.
    static eng::Button* RoundButton(eng::GameObject* parent, const std::string& name, const std::string& emoji,
                                    const std::string& caption, eng::Vec2 anchor, eng::Vec2 pos, float diameter);
    // A wide rounded button with a caption (primary green).
    static eng::Button* TextButton(eng::GameObject* parent, const std::string& name, const std::string& caption,
                                   eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos, float fontSize = 30.0f);
    // The quick open pop of panels: scale 0.9 to 1 in 0.15 s, out-back.
    static void Pop(eng::GameObject* go);
};
