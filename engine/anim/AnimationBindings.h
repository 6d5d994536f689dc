// How animators reach what the renderer owns: the colour and the sprite of an object. The render
// module installs these hooks; without them colour and sprite tracks are skipped. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace eng {

class GameObject;

class AnimationBindings {
public:
    using ColorGetter = std::function<std::optional<Color>(GameObject*)>;
    using ColorSetter = std::function<void(GameObject*, const Color&)>;
    using SpriteSetter = std::function<void(GameObject*, const std::string& sprite)>;

    static void SetColorHooks(ColorGetter getter, ColorSetter setter);
    static void SetSpriteHook(SpriteSetter setter);
    static const ColorGetter& GetColor();
    static const ColorSetter& SetColor();
    static const SpriteSetter& SetSprite();
    static void Reset();
};

} // namespace eng
