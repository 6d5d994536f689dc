// The platform side of the frame: opens the window (resizable, letterboxed, F11 fullscreen) or
// the headless surface, pumps SDL events into Input and the application's pause/focus/quit
// notifications, runs the event system in the Input stage and renders, presents and takes
// screenshots in the Render stage. Minimised or unfocused windows render at a low rate.
// Headless runs may draw on demand: only frames a screenshot or a caller asks for are drawn, since
// drawing is a consumer of the simulation, not part of it. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace eng {

struct PlatformOptions {
    bool headless = true;
    int width = 0; // 0: headless 640x1136, window 540x960
    int height = 0;
    struct Shot {
        std::string file;
        double at = -1.0; // simulated seconds; < 0: the last frame
        bool taken = false;
    };
    std::vector<Shot> screenshots;
    std::string scene;           // scene to load instead of the game's first one
    std::string windowStateFile; // where the window size is remembered between runs (empty: nowhere)
    // Headless only: draw a frame only when a screenshot is due or RequestDraw asked for one.
    bool drawOnDemand = false;
};

class Platform {
public:
    using Options = PlatformOptions;

    // Adds --window WxH, --screenshot FILE[@SECONDS] and --scene NAME to the command line.
    static void AddCommandLine(CLI::App& cli);
    // Options read from the command line (after parsing).
    static Options& CommandLine();

    // Opens the drawing target and installs the stage handlers. False (logged) on failure.
    static bool Start(const Options& options);
    static void Stop();
    static bool IsStarted() { return s_Started; }
    // Pumps window events (no-op headless) and queued test input; the Input stage calls it.
    static void PumpEvents();
    // The window's fullscreen switch (the settings panel and F11). Headless runs keep the
    // setting only, so that a screen showing it reads back what was asked.
    static bool IsFullscreen();
    static void SetFullscreen(bool on);
    // Parses "WxH"; false when it is not two positive numbers.
    static bool ParseSize(const std::string& text, int* w, int* h);
    // Parses "FILE" or "FILE@SECONDS".
    static bool ParseScreenshot(const std::string& text, std::string* file, double* seconds);
    // Draws the current state in this frame's Render stage even when drawing on demand.
    static void RequestDraw() { s_DrawRequested = true; }
    // Draws the current state now (a picture taken mid-frame, such as the screens tour's).
    static void DrawNow() { DrawFrame(); }
    // Frames drawn since Start.
    static int64_t DrawnFrames() { return s_DrawnFrames; }

private:
    static void RenderStage();
    static void DrawFrame();
    static inline bool s_Started = false;
    static inline bool s_HeadlessFullscreen = false;
    static inline bool s_DrawRequested = false;
    static inline bool s_DrawnThisFrame = false;
    static inline int64_t s_DrawnFrames = 0;
    // Of the frames drawn, those where something changed, those drawn whole, and the pixels
    // redrawn in all (the end-of-run line reports them).
    static inline int64_t s_ChangedFrames = 0, s_WholeFrames = 0, s_ChangedPixels = 0;
    static inline Options s_Options;
    static inline int s_InputId = 0, s_RenderId = 0, s_LifecycleId = 0;
};

} // namespace eng
