#include "game/launch/LaunchBehaviour.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneManager.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/audio/VLAudioManager.h"
#include "framework/director/VLRoutineManager.h"
#include "framework/event/VLEventManager.h"
#include "game/config/GameSettings.h"
#include "game/guide/XGuideManager.h"
#include "game/launch/AppLoad.h"
#include "game/launch/XLaunchScreen.h"
#include "game/room/XGameManager.h"
#include "game/room/spawn/XMonsterRandom.h"
#include "game/tour/XScreenTour.h"
#include "game/tour/XTourDemoPlayer.h"
#include "game/ui/neterror/XNetErrorPanelCtrl.h"
#include "game/ui/startfail/XStartFailPanelCtrl.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/rule/XEconomySetup.h"
#include "game/userdata/rule/XOfflineSummary.h"
#include "game/userdata/time/XTimeManager.h"

namespace {
void SendUI(const char* tag, int id) {
    if (VLEventManager::Exists()) VLEventManager::SP()->ExecuteEvent(tag, VLArgs::Of(static_cast<int32_t>(id)));
}
eng::RoutineHandle StartOnHost(eng::Routine routine) {
    if (VLRoutineManager::SP()) return VLRoutineManager::SP()->StartRoutine(std::move(routine));
    return eng::FailSoft(eng::RoutineHandle{}, "launch: no routine manager to run the time request on");
}
} // namespace

void LaunchBehaviour::ResetState() {
    s_NetworkError = false;
    s_DataReady = false;
    s_StartFailure.clear();
    if (s_QuitListener) eng::Application::Get().RemoveLifecycleListener(s_QuitListener);
    s_QuitListener = 0;
}

void LaunchBehaviour::Start() { StartOnHost(StartRoutine()); }

eng::Routine LaunchBehaviour::StartRoutine() {
    // A frame between the steps, so the launch screen shows each one.
    co_await eng::WaitFrame{};
    AppLoad::LoadResConfig();
    AppLoad::LoadDBConfig();
    XLaunchScreen::SetStep(XLaunchScreen::Step::Assets);
    co_await eng::WaitFrame{};
    if (!VLAssetsMananger::SP()->LoadAsset(LAUNCH_ASSET)) eng::ErrorLog("launch: asset {} did not load", LAUNCH_ASSET);
    XLaunchScreen::SetStep(XLaunchScreen::Step::Time);
    if (XScreenTour::Active()) {
        // The tour's pictures must not depend on a service or on the day it runs.
        XTimeManager::SetServerTime(TOUR_CLOCK);
        onTimeCompleted(true);
        co_return;
    }
    co_await XTimeManager::GetTime(&LaunchBehaviour::onTimeCompleted);
}

void LaunchBehaviour::Retry() {
    if (s_DataReady) return;
    StartOnHost(XTimeManager::GetTime(&LaunchBehaviour::onTimeCompleted));
}

void LaunchBehaviour::onTimeCompleted(bool ok) {
    // A headless run's --seconds counts from here: the main scene or the network-error panel.
    eng::Application::Get().MarkCountdownStart();
    if (!ok) {
        s_NetworkError = true;
        eng::Log::Warn("launch: no answer from the time service; the player data stays unloaded");
        XNetErrorPanelCtrl::SetRetryHandler(&LaunchBehaviour::Retry);
        SendUI("VLUIShow", UI_NETWORK_ERROR);
        return;
    }
    // A retry answered after an earlier success must not load the player data twice.
    if (s_DataReady) return;
    BringUpPlayerData();
}

void LaunchBehaviour::RetryStart() {
    if (s_DataReady || s_StartFailure.empty()) return;
    BringUpPlayerData();
}

void LaunchBehaviour::BringUpPlayerData() {
    try {
        XEconomySetup::Install();
        XDataManager::SP()->Init(XGameManager::SP());
        // The away summary reads the saves around the one settlement; it pays nothing itself.
        XOfflineSummary::Settle([] { XDataManager::SP()->CalculateTimeData(); });
        if (XScreenTour::Active()) XTourDemoPlayer::Apply();
        XMonsterRandom::SP()->Init();
        // After the player data and the arrival pools: a finished tutorial creates nothing.
        XGuideManager::SP()->Start();
    } catch (const std::exception& e) {
        // Never a grey screen: the player reads what is wrong and where, and retries or quits.
        const std::string folder =
            XDataManager::SP()->DataDir().empty() ? GameSettings::DataDir() : XDataManager::SP()->DataDir();
        s_StartFailure = fmt::format("{}\n{}\n存档文件夹：{}", START_FAILED_TEXT, e.what(), folder);
        eng::ErrorLog("launch: the player data cannot be brought up: {} (data folder {})", e.what(), folder);
        XStartFailPanelCtrl::SetHandlers([] { return s_StartFailure; }, &LaunchBehaviour::RetryStart,
                                         EXIT_START_FAILED);
        SendUI("VLUIShow", UI_START_FAILED);
        // A run that ends while the start is still failed (window closed, headless time up)
        // ends with the failure code too, not only one quit from the panel.
        if (!s_QuitListener) {
            eng::LifecycleListener listener;
            listener.onQuit = [] {
                if (!s_StartFailure.empty()) eng::Application::Get().SetFailureExitCode(EXIT_START_FAILED);
            };
            s_QuitListener = eng::Application::Get().AddLifecycleListener(std::move(listener));
        }
        return;
    }
    s_StartFailure.clear();
    SendUI("VLUIDestory", UI_START_FAILED);
    s_DataReady = true;
    s_NetworkError = false;
    SendUI("VLUIShow", UI_TOAST);
    if (eng::SceneManager::HasScene(MAIN_SCENE)) eng::SceneManager::LoadScene(MAIN_SCENE);
    if (VLAudioManager::Exists()) VLAudioManager::SP()->PlayMusic(MUSIC_MAIN);
    SendUI("VLUIDestory", UI_NETWORK_ERROR);
    if (XScreenTour::Active()) StartOnHost(XScreenTour::Run());
    eng::Log::Info("launch: clock set, player data ready");
}
