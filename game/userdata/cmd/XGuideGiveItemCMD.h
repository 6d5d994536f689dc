// UD_GuideGiveItem: the tutorial hands out two of every research material.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XGuideGiveItemCMD {
public:
    static void Execute(const VLArgs& args);
};
