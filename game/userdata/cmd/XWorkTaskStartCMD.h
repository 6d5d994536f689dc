// UD_WorkTaskStart: sends teachers on the task of a waiting slot (twenty starts a game day).
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XWorkTaskStartCMD {
public:
    static void Execute(const VLArgs& args);
};
