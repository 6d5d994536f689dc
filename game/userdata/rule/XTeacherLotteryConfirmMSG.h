// The result of one confirmed teacher draw, as the card-draw screen shows it. Passed by shared
// list in CB_TeacherLotteryConfirm; receivers may keep it. Main thread only.
#pragma once

#include <cstdint>

struct XTeacherLotteryConfirmMSG {
    int32_t TeacherID = 0;
    int32_t Type = 0;    // 0 new teacher, 1 fragments, 2 converted to material
    int64_t Value = 0;   // 0, 2 fragments, or the material count
    int32_t OtherID = 0; // material id for type 2
};
