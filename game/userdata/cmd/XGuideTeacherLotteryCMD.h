// UD_GuideTeacherLottery: the tutorial's fixed draw of teacher 20009 (shown only, nothing stored).
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XGuideTeacherLotteryCMD {
public:
    static void Execute(const VLArgs& args);
    static constexpr int32_t GUIDE_TEACHER = 20009;
};
