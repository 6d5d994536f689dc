// The room scene "Main": classroom at x = 0 and office at x = 9.6, each with floor, walls and
// windows (blackboard and door in the classroom), an anchor per furniture slot, the path graph
// over the classroom floor, and the HUD fly targets tagged "GoldFly", "PrestigeFly", "ItemFly".
// Register once at start-up; the builder runs on the main thread when the scene loads.
#pragma once

#include <array>

namespace eng {
class Scene;
}

class XRoomScene {
public:
    static constexpr const char* NAME = "Main";
    static constexpr float OFFICE_X = 9.6f;
    // The 29 furniture slot types, classroom first.
    static const std::array<int, 29>& FurnitureTypes();
    // Registers the figure templates (when the asset table is loaded) and the scene builder.
    static void Register();
    static void Build(eng::Scene& scene);
};
