// UD_TeacherLotteryConfirm: applies the pending draw: new teachers join, owned ones give two fragments, fully upgraded
// ones turn into market materials. Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XTeacherLotteryConfirmCMD {
public:
    static void Execute(const VLArgs& args);
    // Whether the teacher's fragments already pay for every remaining star.
    static bool FragmentsCoverUpgrades(int32_t teacherID);
};
