// UD_TeacherUpgrade: one more star for fragments and gold, when the prestige requirement is met.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XTeacherUpgradeCMD {
public:
    static void Execute(const VLArgs& args);
};
