// UD_FurnitureUnLock: buys a furniture piece for gold, or with a video that covers at most a tenth of the price.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XFurnitureUnLockCMD {
public:
    static void Execute(const VLArgs& args);
};
