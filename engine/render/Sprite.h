// A sprite: a named picture with a native size in reference pixels (100 per world unit), a pivot
// and optional 9-slice borders, drawn from an emoji, a shape or an image file. Sprites are
// immutable once built and shared (atlases own them through shared_ptr). Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace eng {

enum class SpriteSource { Emoji, Shape, Image };
enum class SpriteShape { RoundRect, Rect, Circle, Gradient };

uint64_t NewSpriteUid();

struct Sprite {
    // Identifies the picture in caches (addresses can be reused after a sprite is freed).
    uint64_t uid = NewSpriteUid();
    std::string name;
    SpriteSource source = SpriteSource::Shape;
    SpriteShape shape = SpriteShape::Rect;
    std::string emoji; // UTF-8 text of the emoji (may be a ZWJ sequence)
    std::string image; // path relative to the assets folder
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
    std::array<float, 4> slice{0, 0, 0, 0}; // left, bottom, right, top, in pixels
    float radius = 0.0f;
    Color fill = Color::White();
    Color fill2 = Color::White();
    Color border = Color::Clear();
    float borderWidth = 0.0f;
    bool vertical = true;

    bool HasSlice() const { return slice[0] > 0 || slice[1] > 0 || slice[2] > 0 || slice[3] > 0; }
    // World-space size (native size / 100).
    Vec2 BoundsSize() const { return size / 100.0f; }

    static std::shared_ptr<Sprite> MakeEmoji(const std::string& name, const std::string& emoji, Vec2 size = {100, 100});
    static std::shared_ptr<Sprite> MakeShape(const std::string& name, SpriteShape shape, Vec2 size, Color fill,
                                             float radius = 0.0f, Color border = Color::Clear(),
                                             float borderWidth = 0.0f);
};

// "#RRGGBB" or "#RRGGBBAA"; false when the text is not a colour.
bool ParseHexColor(const std::string& text, Color* out);

} // namespace eng
