// UD_TeacherReward: pays a teacher's bonus for a chance at one of its tokens not owned yet.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XTeacherRewardCMD {
public:
    static void Execute(const VLArgs& args);
};
