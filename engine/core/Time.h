// Frame time for every layer. The application advances it once per frame: from the real clock in
// a window, or by a fixed step in simulated runs, where real time since start-up advances by the
// same step so that timed logic behaves the same in tests as in play. Main thread only.
#pragma once

#include <cstdint>

namespace eng {

class Time {
public:
    // Scaled seconds of the current frame.
    static float DeltaTime() { return s_Delta * s_TimeScale; }
    static float UnscaledDeltaTime() { return s_Delta; }
    // Seconds since start-up (simulated runs: the sum of the fixed steps).
    static double RealtimeSinceStartup() { return s_Realtime; }
    // Scaled seconds since start-up.
    static double TimeSinceStartup() { return s_Scaled; }
    static int64_t FrameCount() { return s_Frames; }
    static float TimeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0.0f ? 0.0f : scale; }

    // Called by the application at the start of a frame with the frame's unscaled step.
    static void BeginFrame(float dt);
    static void Reset();

private:
    static inline float s_Delta = 0.0f;
    static inline float s_TimeScale = 1.0f;
    static inline double s_Realtime = 0.0;
    static inline double s_Scaled = 0.0;
    static inline int64_t s_Frames = 0;
};

} // namespace eng
