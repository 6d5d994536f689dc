// UD_Guide: saves the last tutorial step reached in a guide group.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XGuideCMD {
public:
    static void Execute(const VLArgs& args);
};
