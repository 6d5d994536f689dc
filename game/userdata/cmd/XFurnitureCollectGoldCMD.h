// UD_FurnitureCollectGold: moves the gold waiting on a furniture place to the player.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XFurnitureCollectGoldCMD {
public:
    static void Execute(const VLArgs& args);
};
