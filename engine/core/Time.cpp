/*
 * Adds each frame's step, with negatives cut to zero, to the real clock and, times the current
 * scale, to the scaled clock.
 */
#include "engine/core/Time.h"

namespace eng {

void Time::BeginFrame(float dt) {
    s_Delta = dt < 0.0f ? 0.0f : dt;
    s_Realtime += s_Delta;
    s_Scaled += static_cast<double>(s_Delta) * s_TimeScale;
    ++s_Frames;
}

void Time::Reset() {
    s_Delta = 0.0f;
    s_TimeScale = 1.0f;
    s_Realtime = 0.0;
    s_Scaled = 0.0;
    s_Frames = 0;
}

} // namespace eng
