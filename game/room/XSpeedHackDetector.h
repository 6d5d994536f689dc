// The stand-in for the anti-cheat package's speed-hack detector, started with the room: it
// compares how far the frame clock (the time the game's timers see) moves with how far the
// raw monotonic clock moves, and logs a warning when the frame clock runs clearly ahead for a
// sustained spell. A warning is the only reaction. Runs with a fixed step (headless
// simulation) advance the frame clock on purpose and are not watched. Main thread only.
#pragma once

#include <cstdint>

class XSpeedHackDetector {
public:
    // Each comparison spans this much monotonic time.
    static constexpr double WINDOW_SECONDS = 5.0;
    // The frame clock may run this much ahead within a window (scheduling jitter, a late frame).
    static constexpr double TOLERANCE = 1.25;
    // Windows in a row past the tolerance before the warning.
    static constexpr int SUSTAINED_WINDOWS = 3;

    ~XSpeedHackDetector();
    // Watches every frame from now on (nothing with a fixed frame step).
    void Start();
    void Stop();
    bool Running() const { return m_Running; }

    // One reading of both clocks, in seconds (the frame hook feeds it; tests feed their own).
    void Sample(double frameClock, double monotonic);
    int Warnings() const { return m_Warnings; }
    // The ratio of the last finished window (frame clock over monotonic clock).
    double LastRatio() const { return m_LastRatio; }

    static double MonotonicNow();

private:
    void OnFrame(float);

    bool m_Running = false;
    bool m_HasBase = false;
    double m_BaseFrame = 0.0, m_BaseMono = 0.0;
    double m_LastRatio = 1.0;
    int m_Streak = 0;
    int m_Warnings = 0;
};
