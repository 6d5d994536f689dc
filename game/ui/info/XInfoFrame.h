// The frame shared by the teacher screens' panels (backdrop that closes, panel with title bar and
// close button, the open pop) until they move to the common panel builders. Everything it builds
// belongs to the parent it is given; main thread only.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng

struct XInfoFrame {
    eng::GameObject* root = nullptr;
    eng::GameObject* panel = nullptr; // the body: children are placed from its top
    eng::Button* closeBtn = nullptr;
    eng::Button* backdrop = nullptr;

    // A full-screen root named name, with a panel of the given size, its centre lifted by lift.
    static XInfoFrame Build(eng::GameObject* parent, const std::string& name, const std::string& title, eng::Vec2 size,
                            float lift = 40.0f);
    // Whether a button can be pressed; one that cannot is drawn grey, as the house style asks.
    static void SetPressable(eng::Button* button, bool on);
};
