// Scheduler priorities of the room's own registrations that do not use the defaults (lower runs
// first within a frame). Constants only.
#pragma once

#include <cstdint>

struct XSchedulePriorityDefine {
    static constexpr int32_t XSpawnMonster = 10000;
};
