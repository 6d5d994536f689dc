// The room scene "Main": classroom at x = 0 and office at x = 9.6, each with floor, walls and
// window openings (the side door in the classroom), an anchor per furniture slot, the path graph
// over the classroom floor, and the HUD fly targets tagged "GoldFly", "PrestigeFly", "ItemFly".
// Register once at start-up; the builder runs on the main thread when the scene loads.
#pragma once

#include <array>

#include "engine/math/Math.h"

namespace eng {
class Scene;
}

class XRoomScene {
public:
    static constexpr const char* NAME = "Main";
    static constexpr float OFFICE_X = 9.6f;
    // Sorting order of everything standing on the floor (desks, monsters, teachers, shelves):
    // within it the renderers are drawn by where they stand. Wall pieces sit below it, marks
    // over the room (health bars, upgrade arrows, research badges) above it.
    static constexpr int STANDING_ORDER = 20;
    static constexpr int OVERLAY_ORDER = 40;
    struct SlotAnchor {
        int type = 0;
        eng::Vec2 position; // world position of the slot's centre
    };
    // The 29 furniture slot types, classroom first.
    static const std::array<int, 29>& FurnitureTypes();
    static const std::array<SlotAnchor, 29>& Anchors();
    // Registers the figure templates (when the asset table is loaded) and the scene builder.
    static void Register();
    static void Build(eng::Scene& scene);
};
