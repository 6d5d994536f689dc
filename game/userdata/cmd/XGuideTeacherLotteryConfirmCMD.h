// UD_GuideTeacherLotteryConfirm: the tutorial draw costs one certificate and brings teacher 20009.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XGuideTeacherLotteryConfirmCMD {
public:
    static void Execute(const VLArgs& args);
};
