// The kinds of scheduler registration. Values are fixed: the debug overlay and logs print them.
#pragma once

#include <cstdint>

enum class VLScheduleType : int32_t {
    SCHEDULE = 0, // runs every frame
    TIMER = 1,    // runs on its interval, after an optional delay
    RENDER = 2,   // runs every frame at the render priority
};
