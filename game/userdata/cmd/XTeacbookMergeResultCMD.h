// UD_TeacbookMergeResult: takes a finished research: a textbook, textbook fragments, a returned material or paper; the
// teacher then rests. Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XTeacbookMergeResultCMD {
public:
    static void Execute(const VLArgs& args);
};
