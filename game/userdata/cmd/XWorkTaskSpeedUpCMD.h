// UD_WorkTaskSpeedUp: after a video, halves the time a running task has left or completes it.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XWorkTaskSpeedUpCMD {
public:
    static void Execute(const VLArgs& args);
};
