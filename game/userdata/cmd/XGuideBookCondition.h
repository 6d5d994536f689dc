// UD_GuideBookCondition: the tutorial undoes its research at desk 20101 and hands back its inputs.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XGuideBookCondition {
public:
    static void Execute(const VLArgs& args);
    static constexpr int32_t GUIDE_DESK = 20101;
};
