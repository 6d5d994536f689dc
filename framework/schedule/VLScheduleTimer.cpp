#include "framework/schedule/VLScheduleTimer.h"

#include "framework/schedule/VLSchedule.h"

VLScheduleTimer::VLScheduleTimer(VLSchedule* owner, const void* target, const VLLoopHandler& handler, float interval,
                                 float delay, int32_t repeat, int32_t priority, bool paused)
    : VLBasicSchedule(VLScheduleType::TIMER, target, handler, priority, paused), m_Owner(owner) {
    ResetTimer(paused, interval, delay, repeat, priority);
}

void VLScheduleTimer::ResetTimer(bool pasued, float interval, float delay, int32_t repeat, int32_t priority) {
    m_Paused = pasued;
    m_Interval = interval;
    m_Delay = delay;
    m_Repeat = repeat;
    m_Priority = priority;
    m_UseDelay = delay > 0.0f;
    m_Elapsed = 0.0f;
    m_ExecutedCount = 0;
    m_Forever = repeat <= 0;
}

void VLScheduleTimer::ReStart() {
    m_Paused = false;
    m_Elapsed = 0.0f;
    m_ExecutedCount = 0;
}

void VLScheduleTimer::Update(float dlt) {
    if (!m_LoopHandler) return; // destroyed, only reachable through a kept pointer
    // Each step changes the timer's state before calling the handler, which may re-add, restart
    // or remove this very timer.
    const float before = m_Elapsed;
    m_Elapsed += dlt;
    if (m_Forever && !m_UseDelay) {
        if (m_Elapsed >= m_Interval) {
            m_Elapsed = 0.0f; // the excess is dropped, not carried over
            m_LoopHandler(0.0f);
        }
        return;
    }
    if (m_UseDelay) {
        if (m_Elapsed >= m_Delay) {
            m_UseDelay = false;
            ++m_ExecutedCount;
            // Back to the value before this frame's step, neither 0 nor the excess over the delay:
            // with 0.3 s frames a 1 s delay fires at 1.2 and the 1 s interval again one frame later.
            m_Elapsed = before;
            m_LoopHandler(0.0f);
        }
    } else if (m_Elapsed >= m_Interval) {
        m_Elapsed = 0.0f;
        ++m_ExecutedCount;
        m_LoopHandler(0.0f);
    }
    if (!m_Forever && m_ExecutedCount >= m_Repeat && m_Owner) {
        // Copies: the removal may not alter what it is keyed by while it searches.
        VLLoopHandler handler = m_LoopHandler;
        m_Owner->RemoveSchedule(handler, m_Target);
    }
}

void VLScheduleTimer::Destroy() {
    VLBasicSchedule::Destroy();
    m_Owner = nullptr;
}
