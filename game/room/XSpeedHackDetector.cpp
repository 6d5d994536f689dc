/*
 * Measures once per frame how fast the frame clock runs against the raw monotonic clock. Start
 * hooks OnFrame into the scheduler, OnFrame feeds both readings to Sample, and Sample compares
 * them window by window.
 */
#include "game/room/XSpeedHackDetector.h"

#include <time.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/schedule/VLSchedule.h"

XSpeedHackDetector::~XSpeedHackDetector() { Stop(); }

double XSpeedHackDetector::MonotonicNow() {
    // The raw clock: not slewed, and not the one the frame step is measured with.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_RAW, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void XSpeedHackDetector::Start() {
    // A second Start changes nothing, so the frame hook is not added twice.
    if (m_Running || eng::Application::Get().GetOptions().fixedDt > 0.0f) return;
    m_Running = true;
    m_HasBase = false;
    m_Streak = 0;
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XSpeedHackDetector::OnFrame), this, false);
}

void XSpeedHackDetector::Stop() {
    // Also called by the destructor, since the scheduler's entry points at this object.
    if (!m_Running) return;
    m_Running = false;
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void XSpeedHackDetector::OnFrame(float) { Sample(eng::Time::RealtimeSinceStartup(), MonotonicNow()); }

void XSpeedHackDetector::Sample(double frameClock, double monotonic) {
    if (!m_HasBase) {
        m_HasBase = true;
        m_BaseFrame = frameClock;
        m_BaseMono = monotonic;
        return;
    }
    // From a base of 10 s on both clocks, readings of 16.5 and 15 give 6.5 / 5 = 1.3, which is
    // past the tolerance. Each finished window becomes the base of the next.
    const double spanMono = monotonic - m_BaseMono;
    if (spanMono < WINDOW_SECONDS) return;
    m_LastRatio = (frameClock - m_BaseFrame) / spanMono;
    m_BaseFrame = frameClock;
    m_BaseMono = monotonic;
    if (m_LastRatio <= TOLERANCE) {
        m_Streak = 0;
        return;
    }
    // Once per spell: a clock that stays fast is told once, again only after it was normal.
    if (++m_Streak == SUSTAINED_WINDOWS) {
        ++m_Warnings;
        eng::Log::Warn("the game clock ran {:.2f}x as fast as the monotonic clock for {:.0f} s; a speed hack may be "
                       "changing the game's time",
                       m_LastRatio, WINDOW_SECONDS * SUSTAINED_WINDOWS);
    }
}
