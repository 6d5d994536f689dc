// UD_Education: after a watched video, taps count one more multiple of the tap time for 60 seconds.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XEducationCMD {
public:
    static void Execute(const VLArgs& args);
};
