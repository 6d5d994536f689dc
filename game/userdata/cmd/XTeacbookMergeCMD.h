// UD_TeacbookMerge: an idle teacher starts researching two materials at an office desk, for gold (or, by video, all the
// gold held). Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XTeacbookMergeCMD {
public:
    static void Execute(const VLArgs& args);
};
