// UD_TeacbookMergeSpeedUp: 300 s less research for 50 gold, or the end at once after a video.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XTeacbookMergeSpeedUpCMD {
public:
    static void Execute(const VLArgs& args);
};
