// Where per-frame systems plug in. A system registers a handler for its stage; the host that owns
// the frame runs each stage at its place, so a system needs neither the host nor the modules that
// run around it. Handlers of one stage run in registration order; a handler may add or remove
// handlers (the change counts from the next run). Main thread only.
//
// Stage order within a frame (run by eng::Application):
//   Input -> component Start/Update -> routines -> Animation -> LateUpdate -> destroy pass and
//   scene load -> Render.
// Screen is run by the renderer inside Render, after the world and before the debug overlay
// (UI canvases draw there).
#pragma once

#include <functional>

namespace eng {

enum class FrameStage { Input, Animation, Render, Screen };

class FrameStages {
public:
    using Handler = std::function<void(float dt)>;

    static int Add(FrameStage stage, Handler handler);
    static void Remove(int id);
    static bool Contains(int id);
    static void Run(FrameStage stage, float dt);
    // Forgets every handler (tests, and the host's reset between runs).
    static void Clear();
};

// Whether this run draws to a window and plays on a device. The host sets it from its options;
// modules that pick a backend read it instead of asking the host.
class RunMode {
public:
    static bool Headless() { return s_Headless; }
    static void SetHeadless(bool headless) { s_Headless = headless; }

private:
    static inline bool s_Headless = true;
};

} // namespace eng
