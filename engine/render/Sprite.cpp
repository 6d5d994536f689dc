/*
 * Creates sprites in code, numbers them for the picture cache and reads hex colours.
 */
#include "engine/render/Sprite.h"

#include <cstdlib>

namespace eng {

uint64_t NewSpriteUid() {
    static uint64_t next = 0;
    // The first uid is 1.
    return ++next;
}

std::shared_ptr<Sprite> Sprite::MakeEmoji(const std::string& name, const std::string& emoji, Vec2 size) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->source = SpriteSource::Emoji;
    s->emoji = emoji;
    s->size = size;
    return s;
}

std::shared_ptr<Sprite> Sprite::MakeShape(const std::string& name, SpriteShape shape, Vec2 size, Color fill,
                                          float radius, Color border, float borderWidth) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->source = SpriteSource::Shape;
    s->shape = shape;
    s->size = size;
    s->fill = fill;
    // Both gradient ends get the same colour, so a Gradient made here is drawn in one colour.
    s->fill2 = fill;
    s->radius = radius;
    s->border = border;
    s->borderWidth = borderWidth;
    return s;
}

bool ParseHexColor(const std::string& text, Color* out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // strtoul would stop quietly at a bad character, so the digits are checked first; on failure
    // out is left untouched.
    for (size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    // at is where a digit pair starts: in "#FF8000" byte(3) reads "80", giving 128 / 255, about
    // 0.5.
    auto byte = [&](size_t at) {
        return static_cast<float>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    *out = Color(byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f);
    return true;
}

} // namespace eng
