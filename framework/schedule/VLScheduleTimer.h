// A timer registration: fires after an optional delay and then every interval, a given number of
// times or forever, at most once per frame; its handler always receives 0. All time arithmetic is
// single precision on purpose (firing frames depend on it). Created by VLSchedule; main thread only.
#pragma once

#include "framework/schedule/VLBasicSchedule.h"

class VLScheduleTimer : public VLBasicSchedule {
public:
    VLScheduleTimer(VLSchedule* owner, const void* target, const VLLoopHandler& handler, float interval, float delay,
                    int32_t repeat, int32_t priority, bool paused);

    // Clears paused, elapsed and the count; a timer whose delay has passed does not wait again.
    void ReStart() override;
    void Update(float dlt) override;
    void Destroy() override;

    void ResetTimer(bool pasued, float interval, float delay, int32_t repeat, int32_t priority);

    float GetInterval() const { return m_Interval; }
    float GetDelay() const { return m_Delay; }
    int32_t GetRepeat() const { return m_Repeat; }
    bool IsUseDelay() const { return m_UseDelay; }
    bool IsForever() const { return m_Forever; }
    float GetElapsed() const { return m_Elapsed; }
    int32_t GetExecutedCount() const { return m_ExecutedCount; }

private:
    VLSchedule* m_Owner; // the scheduler a finished timer removes itself from
    float m_Interval = 0.0f;
    float m_Delay = 0.0f;
    int32_t m_Repeat = 0;
    bool m_UseDelay = false;
    bool m_Forever = false;
    float m_Elapsed = 0.0f;
    int32_t m_ExecutedCount = 0;
};
