// Plays the real game in this process the way the executable does (same boot and shutdown),
// against a time service: fixed frame steps, taps through the input simulator, and a restart
// that ends the run completely (saves flushed, every singleton gone) before booting again.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "game/config/GameSettings.h"
#include "game/config/XGuideVoCfgMgr.h"
#include "game/launch/LaunchBehaviour.h"
#include "game/launch/XGameBoot.h"
#include "game/sdk/XPluginSDKUtil.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XSaveSettings.h"
#include "support/TimedFixture.h"

namespace timedtest {

class GameSession {
public:
    static constexpr float DT = 0.033f;

    GameSession(std::string dataDir, std::string url, std::string ca)
        : m_DataDir(std::move(dataDir)), m_Url(std::move(url)), m_Ca(std::move(ca)) {}
    ~GameSession() { Stop(); }

    // Boots and steps frames until the room scene runs (the time request is answered on a worker
    // thread, so this also waits in real time, at most 20 s).
    bool Start() {
        XGameBoot::ResetProcessState();
        eng::Settings::Clear();
        GameSettings::RegisterDefaults();
        XPluginSDKUtil::RegisterDefaults();
        XSaveSettings::RegisterDefaults();
        for (const auto& [key, value] : m_Settings) eng::Settings::Set(key, value);
        eng::InputSimulator::Reset();
        XGameBootOptions o;
        o.headless = true;
        o.fixedDt = DT;
        o.dataDir = m_DataDir;
        o.timeUrl = m_Url;
        o.timeCa = m_Ca;
        o.logLevel = "info";
        std::string error;
        if (XGameBoot::Boot(o, error) != 0) {
            ADD_FAILURE() << "boot failed: " << error;
            return false;
        }
        m_Running = true;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        if (m_OnLaunchFrame) m_OnLaunchFrame();
        while (!InRoom()) {
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "the room did not start (network error: " << LaunchBehaviour::NetworkError() << ")";
                return false;
            }
            eng::Application::Get().RunFrame(DT);
            if (m_OnLaunchFrame && !InRoom()) m_OnLaunchFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The room's components start on the frame after the scene loads.
        Frames(2);
        if (m_TutorialDone && !TutorialFinished()) {
            // Saved the way the tutorial saves a finished group, then a real restart: the room
            // then runs as for any player past the tutorial.
            XMainUD* main = XMainDataMgr::MainUD();
            if (!main) {
                ADD_FAILURE() << "no main record to mark the tutorial finished in";
                return false;
            }
            for (const auto& [group, rows] : XGuideVoCfgMgr::SP()->ItemTable())
                main->UpdateGuide(std::to_string(group), -1);
            Stop();
            return Start();
        }
        return true;
    }

    // For tests that are not about the tutorial: every start finds the guide groups saved as
    // finished (a fresh folder is started once, marked and restarted).
    void TutorialDone(bool on = true) { m_TutorialDone = on; }
    static bool TutorialFinished() {
        const XMainUD* main = XMainDataMgr::MainUD();
        if (!main) return false;
        for (const auto& [group, rows] : XGuideVoCfgMgr::SP()->ItemTable()) {
            auto it = main->Guides().find(std::to_string(group));
            if (it == main->Guides().end() || it->second != -1) return false;
        }
        return true;
    }

    // Called after booting and after every frame until the room runs (the launch scene's frames).
    void OnLaunchFrame(std::function<void()> f) { m_OnLaunchFrame = std::move(f); }

    static bool InRoom() {
        eng::Scene* s = eng::SceneManager::GetActiveScene();
        return s && s->GetName() == LaunchBehaviour::MAIN_SCENE;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Application::Get().RunFrame(DT);
    }
    void Seconds(double s) { Frames(static_cast<int>(s / DT + 0.5)); }
    // Steps until pred holds or the simulated time runs out; true when it held.
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds) {
        for (double t = 0; t <= maxSeconds; t += DT) {
            if (pred()) return true;
            eng::Application::Get().RunFrame(DT);
        }
        return pred();
    }

    // Steps frames until the predicate holds, giving other threads a moment between frames: work
    // handed over from a worker thread arrives in real time, and a headless frame that draws
    // nothing takes microseconds. Bounded by wall-clock time.
    bool RunUntilHandedOver(const std::function<bool()>& pred, double maxWallSeconds = 5.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxWallSeconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > until) return false;
            eng::Application::Get().RunFrame(DT);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Only queues the press (next frame) and the release with its click (the frame after) at a
    // world position, through the main camera; the test steps those frames itself.
    static void QueueTapWorld(eng::Vec3 world) {
        eng::Camera* cam = eng::Camera::Main();
        ASSERT_NE(cam, nullptr);
        eng::InputSimulator::Tap(cam->View().WorldToPointer({world.x, world.y}));
    }

    // A setting for every later Start (after the defaults, before the boot).
    void SetSetting(const std::string& key, const std::string& value) { m_Settings[key] = value; }

    void Stop() {
        if (!m_Running) return;
        m_Running = false;
        XGameBoot::Shutdown();
    }
    void Restart() {
        Stop();
        Start();
    }

private:
    std::function<void()> m_OnLaunchFrame;
    std::string m_DataDir, m_Url, m_Ca;
    std::map<std::string, std::string> m_Settings;
    bool m_Running = false;
    bool m_TutorialDone = false;
};

} // namespace timedtest
