// A per-frame registration: its handler runs every frame with the frame's delta time, at the
// priority the caller chose (default 500). Created by VLSchedule::AddScheduleEntry; main thread only.
#pragma once

#include "framework/schedule/VLBasicSchedule.h"

class VLScheduleEntry : public VLBasicSchedule {
public:
    VLScheduleEntry(const void* target, const VLLoopHandler& handler, int32_t priority, bool paused)
        : VLBasicSchedule(VLScheduleType::SCHEDULE, target, handler, priority, paused) {}
};
