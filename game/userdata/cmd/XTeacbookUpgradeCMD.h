// UD_TeacbookUpgrade: raises an owned textbook one level for gold and fragments, when the prestige requirement is met.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XTeacbookUpgradeCMD {
public:
    static void Execute(const VLArgs& args);
};
