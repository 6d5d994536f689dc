// Grants prestige, the only way it changes; then opens market slots, marks the work-task pools for rebuilding and
// raises the school level. Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XPrestigeCMD {
public:
    static void Execute(const VLArgs& args);
    static void Execute(int64_t prestige);
    // Stores the school level prestige now reaches when it is higher, and sends CB_SchoolLevel.
    static void CheckSchoolLevel();
};
