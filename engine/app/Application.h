// The application host: runs frames in the engine's frame order until asked to quit or until a
// frame/second limit is reached, with the real clock (window play) or a fixed step (headless,
// tests). Engine modules plug their per-frame work into the stages of eng::FrameStages, which the
// host runs in frame order; lifecycle listeners hear pause, focus and quit. SIGTERM and SIGINT end
// the loop cleanly (quit listeners still run).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

struct LifecycleListener {
    std::function<void(bool paused)> onPause;
    std::function<void(bool focused)> onFocus;
    std::function<void()> onQuit;
};

class Application {
public:
    struct Options {
        bool headless = true;
        int64_t maxFrames = -1;   // stop after this many frames (-1: no limit)
        double maxSeconds = -1.0; // stop after this many simulated seconds from the countdown mark
        // The seconds limit waits for MarkCountdownStart() (the game marks the end of start-up, so
        // a slow network answer does not eat a headless run's simulated time).
        bool deferCountdown = false;
        float fixedDt = 0.0f; // > 0: every frame advances by exactly this; 0: real clock
        int targetFps = 60;
    };

    static Application& Get();

    void Configure(const Options& options);
    const Options& GetOptions() const { return m_Options; }

    int AddLifecycleListener(LifecycleListener listener);
    void RemoveLifecycleListener(int id);

    // Runs frames until quit or a limit; returns the exit code. Quit listeners run at the end.
    int Run();
    // One frame in frame order with the given unscaled step (tests drive the engine this way).
    void RunFrame(float dt);

    void RequestQuit(int exitCode = 0);
    // Marks the run as failed (Run returns code instead of 0) without ending it; the first
    // failure's code is kept. For failures found while quitting, such as saves that did not land.
    void SetFailureExitCode(int code);
    bool QuitRequested() const;
    // What Run returns once a quit was requested.
    int ExitCode() const { return m_ExitCode; }
    // The seconds limit counts from here (by default from the start of Run). Only the first mark
    // after Run starts counts.
    void MarkCountdownStart();
    bool CountdownStarted() const { return m_CountdownStarted; }
    double SecondsSinceCountdown() const;

    // Platform notifications. The window reports focus before pause: minimising sends
    // NotifyFocus(false) then NotifyPause(true); restoring NotifyFocus(true) then NotifyPause(false).
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    bool HasFocus() const { return m_Focused; }
    bool IsPaused() const { return m_Paused; }
    void SetTargetFrameRate(int fps) { m_Options.targetFps = fps; }

    void InstallSignalHandlers();
    // Tells the quit listeners that the run ends (Run does this on its way out; a host that steps
    // frames itself calls it). Once per run: a second call does nothing.
    void NotifyQuit();
    // Forgets stage handlers (eng::FrameStages) and listeners and clears quit state (tests).
    void Reset();

    // Wall-clock cost of the frames Run ran after start-up ended (the countdown's start): the first
    // one (the room's first frame) apart, then the slowest of the others. Logged at the end of Run.
    struct FrameStats {
        int64_t frames = 0;
        double firstMs = 0.0;
        double worstMs = 0.0;
        int64_t over8Ms = 0; // of the others, frames that took longer than 8 ms
    };
    const FrameStats& LastRunFrameStats() const { return m_FrameStats; }

private:
    Application() = default;
    FrameStats m_FrameStats;
    Options m_Options;
    std::vector<std::pair<int, LifecycleListener>> m_Listeners;
    int m_NextId = 1;
    bool m_Focused = true;
    bool m_Paused = false;
    bool m_QuitRequested = false;
    bool m_QuitNotified = false;
    int m_ExitCode = 0;
    double m_CountdownStart = 0.0;
    bool m_CountdownStarted = false;
};

} // namespace eng
