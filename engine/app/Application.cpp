/*
 * Drives the frame loop: Run picks the step, passes it to RunFrame, updates the cost figures and
 * tests the limits. Each way out of the loop leads through NotifyQuit before the exit code is
 * returned. The quit flags outlive Run, so after a requested quit a further Run does no frames
 * until Reset.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/FrameStages.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
std::atomic<int> g_Signal{0};
// Runs in signal context, where logging or taking a lock could deadlock, so it does one atomic
// store and leaves the rest to Run.
extern "C" void OnSignal(int sig) { g_Signal.store(sig); }
} // namespace

Application& Application::Get() {
    static Application app;
    return app;
}

void Application::Configure(const Options& options) {
    m_Options = options;
    // AudioDevice reads this mode when it first picks a backend and then keeps its choice, so
    // configure before any sound is used.
    RunMode::SetHeadless(options.headless);
}

int Application::AddLifecycleListener(LifecycleListener listener) {
    int id = m_NextId++;
    m_Listeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemoveLifecycleListener(int id) {
    m_Listeners.erase(
        std::remove_if(m_Listeners.begin(), m_Listeners.end(), [id](const auto& p) { return p.first == id; }),
        m_Listeners.end());
}

void Application::RunFrame(float dt) {
    Time::BeginFrame(dt);
    float scaled = Time::DeltaTime();
    FrameStages::Run(FrameStage::Input, scaled);
    SceneManager::RunPendingStarts();
    SceneManager::RunUpdates(scaled);
    RoutineHost::TickAll(scaled, dt);
    // Sits between updates and late updates, so late code sees animators already advanced for this
    // frame.
    FrameStages::Run(FrameStage::Animation, scaled);
    SceneManager::RunLateUpdates(scaled);
    SceneManager::RunDestroyPass();
    SceneManager::ProcessPendingLoad();
    FrameStages::Run(FrameStage::Render, scaled);
}

void Application::RequestQuit(int exitCode) {
    if (!m_QuitRequested) m_ExitCode = exitCode;
    m_QuitRequested = true;
}

void Application::SetFailureExitCode(int code) {
    // Run reads m_ExitCode after NotifyQuit, so a quit listener can still set a failure here.
    if (m_ExitCode == 0) m_ExitCode = code;
}

bool Application::QuitRequested() const { return m_QuitRequested; }

void Application::MarkCountdownStart() {
    if (m_CountdownStarted) return;
    m_CountdownStarted = true;
    m_CountdownStart = Time::RealtimeSinceStartup();
}

double Application::SecondsSinceCountdown() const { return Time::RealtimeSinceStartup() - m_CountdownStart; }

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    m_CountdownStarted = false;
    m_FrameStats = FrameStats{};
    if (!m_Options.deferCountdown) MarkCountdownStart();
    int64_t frames = 0;
    auto last = Clock::now();
    while (!m_QuitRequested) {
        if (int sig = g_Signal.exchange(0)) {
            Log::Info("signal {} received, quitting", sig);
            RequestQuit(0);
            break;
        }
        float dt = m_Options.fixedDt;
        if (dt <= 0.0f) {
            auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            // Stored before the clamp, so the excess is dropped and not carried over: a 2 s stall
            // advances one frame by 0.25 s.
            last = now;
            dt = std::min(dt, 0.25f); // a stall (debugger, suspend) must not jump timers
        }
        const auto frameStart = Clock::now();
        RunFrame(dt);
        ++frames;
        // Tested after RunFrame, so the frame that sets the mark is itself the first one counted.
        // Frames of 20, 5, 9 and 12 ms give firstMs 20, worstMs 12 and over8Ms 2.
        if (m_CountdownStarted) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
            if (m_FrameStats.frames++ == 0)
                m_FrameStats.firstMs = ms;
            else {
                m_FrameStats.worstMs = std::max(m_FrameStats.worstMs, ms);
                m_FrameStats.over8Ms += ms > 8.0 ? 1 : 0;
            }
        }
        if (m_Options.maxFrames >= 0 && frames >= m_Options.maxFrames) break;
        // The small tolerance lets a total that rounding left just short of the limit still count,
        // which avoids one extra frame.
        if (m_Options.maxSeconds >= 0.0 && m_CountdownStarted && SecondsSinceCountdown() + 1e-9 >= m_Options.maxSeconds)
            break;
        if (m_Options.fixedDt <= 0.0f && m_Options.targetFps > 0) {
            // With the real clock, last is this frame's start, so work counts towards the period:
            // at 60 fps, 5 ms of work leaves about 11.7 ms of sleep.
            auto frameEnd = last + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(1.0 / m_Options.targetFps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    NotifyQuit();
    if (m_FrameStats.frames > 0)
        Log::Info("frames after start-up: {}, the first {:.2f} ms, the slowest of the others {:.2f} ms, {} of them "
                  "over 8 ms",
                  m_FrameStats.frames, m_FrameStats.firstMs, m_FrameStats.worstMs, m_FrameStats.over8Ms);
    return m_ExitCode;
}

void Application::NotifyPause(bool paused) {
    m_Paused = paused;
    // Iterates over a copy, so a callback may add or remove listeners. One removed during the pass
    // is still called this time.
    auto listeners = m_Listeners;
    for (auto& [id, l] : listeners) {
        if (l.onPause) l.onPause(paused);
    }
}

void Application::NotifyFocus(bool focused) {
    m_Focused = focused;
    auto listeners = m_Listeners;
    for (auto& [id, l] : listeners) {
        if (l.onFocus) l.onFocus(focused);
    }
}

void Application::NotifyQuit() {
    if (m_QuitNotified) return;
    // Set before the callbacks, so a listener that calls NotifyQuit again does not start a second
    // round.
    m_QuitNotified = true;
    auto listeners = m_Listeners;
    for (auto& [id, l] : listeners) {
        if (l.onQuit) l.onQuit();
    }
}

void Application::InstallSignalHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

void Application::Reset() {
    FrameStages::Clear();
    // m_NextId is not rewound, so an id from before the reset cannot remove a listener added after
    // it.
    m_Listeners.clear();
    m_QuitRequested = false;
    m_QuitNotified = false;
    m_ExitCode = 0;
    m_CountdownStarted = false;
    m_Focused = true;
    m_Paused = false;
    m_Options = Options{};
    RunMode::SetHeadless(m_Options.headless);
    g_Signal.store(0);
}

} // namespace eng
