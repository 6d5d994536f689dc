// UD_TeacherLottery: draws teachers (a rarity by fixed chances, then the level's teacher with the smallest pass value)
// and keeps them pending; a free draw is confirmed at once. Rejected requests change nothing and send nothing. Main
// thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XTeacherLotteryCMD {
public:
    static void Execute(const VLArgs& args);
    static constexpr double LEVEL_CHANCES[3] = {0.800000011920929, 0.15000000596046448, 0.05000000074505806};
};
