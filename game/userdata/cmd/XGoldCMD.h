// Adds gold (negative to take) for UD_Gold and for every rule that pays or spends; the only way gold changes.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XGoldCMD {
public:
    static void Execute(const VLArgs& args);
    static void Execute(int64_t gold);
};
