// UD_WorkTaskReceive: pays a finished task, frees its teachers and draws a new task for the slot.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XWorkTaskReceiveCMD {
public:
    static void Execute(const VLArgs& args);
};
