// The bot's finger on the UI: a press reaches an element only when it is shown on the screen and
// a raycast at its middle hits it (or a child of it) first, as a player's finger would. Every
// strategy of the bot presses through here. Main thread only.
#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace eng {
class GameObject;
}

class XAutoPress {
public:
    // The injected position of the element's middle when a finger there would hit it.
    static std::optional<eng::Vec2> Reachable(eng::GameObject* element);
    // Taps the element through the input simulator when it is reachable; false otherwise.
    static bool Press(eng::GameObject* element);
};
