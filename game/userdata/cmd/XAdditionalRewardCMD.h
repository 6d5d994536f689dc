// UD_AdditionalReward: the gold accumulated since the last claim (at most 8 hours), doubled after a video.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XAdditionalRewardCMD {
public:
    static void Execute(const VLArgs& args);
};
