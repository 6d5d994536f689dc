// The result of taking a finished research, as the research panel shows it. Passed by shared
// pointer in CB_TeacbookMergeResult; receivers may keep it. Main thread only.
#pragma once

#include <cstdint>

struct XTeacbookMergeMSG {
    int32_t TeacbookID = -1; // textbook gained (type 0)
    int32_t Type = 0;        // 0 new textbook, 1 material, 2 textbook fragments
    int32_t Num = 0;
    int32_t OtherID = -1; // material id for types 1 and 2
};
