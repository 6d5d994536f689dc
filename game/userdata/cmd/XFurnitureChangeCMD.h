// UD_FurnitureChange: places a furniture piece at its place in the room.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XFurnitureChangeCMD {
public:
    static void Execute(const VLArgs& args);
};
