// The frame of the teacher screens' panels, on the house panel builder: the panel's close
// control and backdrop ask the view on the root to close, so the controllers need not bind them.
// Everything it builds belongs to the parent it is given; main thread only.
#pragma once

#include <string>

#include "engine/math/Math.h"
#include "game/ui/main/XUIStylePanel.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng

struct XInfoFrame {
    eng::GameObject* root = nullptr;
    eng::GameObject* panel = nullptr; // children are placed from its top
    eng::Button* closeBtn = nullptr;
    eng::Button* backdrop = nullptr;

    // A full-screen root named name with a panel of the given size.
    static XInfoFrame Build(eng::GameObject* parent, const std::string& name, const std::string& title, eng::Vec2 size);
    // The house look of a button that can or cannot be pressed; why replaces its cost line while
    // it cannot, and cost is written back once it can.
    static void SetPressable(const XUIStylePanel::ActionButton& button, bool on, const std::string& why = "",
                             const std::string& cost = "");
};
