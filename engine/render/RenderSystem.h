// One rendered frame: clears to the main camera's background, draws every camera's world
// renderers (culled by layer mask and bounds, sorted by sorting layer, order, then foot height for
// depth-sorted renderers, then z), then the Screen stage (the UI canvases in sorting order), then
// the debug overlay, and presents. Main thread only.
#pragma once

#include <vector>

namespace eng {

class RenderSystem {
public:
    static void RenderFrame();
    // The world renderers a camera draws this frame, in drawing order (culled and sorted as
    // RenderFrame does): tests read the order instead of pixels.
    static void CollectDrawList(const class Camera& camera, std::vector<class WorldRenderer*>& out);
    static void SetOverlayVisible(bool v) { s_Overlay = v; }
    static bool OverlayVisible() { return s_Overlay; }
    static void ToggleOverlay() { s_Overlay = !s_Overlay; }
    // Wall-clock milliseconds of the last frame's update and render (the overlay shows it).
    static void SetLastFrameMs(double ms) { s_FrameMs = ms; }

private:
    static void DrawOverlay();
    static inline bool s_Overlay = false;
    static inline double s_FrameMs = 0.0;
};

} // namespace eng
