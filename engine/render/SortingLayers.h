// Sorting layers of world renderers, drawn in list order (later layers on top). The engine knows
// "Default"; the game defines its own ("Room", "RenovateHide", "GameObjectFly") at start-up.
#pragma once
#include <string>
#include <vector>

namespace eng {

class SortingLayers {
public:
    // Appends a layer (no-op when it exists); returns its draw index.
    static int Define(const std::string& name);
    // Draw index of the layer, 0 ("Default") for unknown names.
    static int IndexOf(const std::string& name);
    static const std::vector<std::string>& All();
    static void Reset();
};

} // namespace eng
