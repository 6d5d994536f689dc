// The built-in mid-game player of the screens tour: loaded over a fresh player before the room
// is built, so every screen has something to show — several desks and office furniture, two
// teachers of whom one researches, materials, textbooks, a running research, a running work task
// and market slots in all three states (locked, restocking, open). Writes only through the data
// layer, so the saves in the tour's data folder are ordinary ones. Main thread only.
#pragma once

#include <cstdint>

class XTourDemoPlayer {
public:
    static constexpr int64_t GOLD = 2500000;
    static constexpr int64_t PRESTIGE = 1800;
    // Applies the demo state to the loaded (fresh) player records.
    static void Apply();
};
