// A per-frame registration at the render priority (5000), after ordinary entries and timers.
// Created by VLSchedule::AddScheduleRender; main thread only.
#pragma once

#include "framework/schedule/VLBasicSchedule.h"

class VLScheduleRender : public VLBasicSchedule {
public:
    static constexpr int32_t RENDER_PRIORITY = 5000;

    VLScheduleRender(const void* target, const VLLoopHandler& handler, bool paused)
        : VLBasicSchedule(VLScheduleType::RENDER, target, handler, RENDER_PRIORITY, paused) {}
};
