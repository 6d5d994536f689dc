#include "game/launch/LaunchBehaviour.h"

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
#include "game/launch/AppLoad.h"
#include "game/launch/XLaunchScreen.h"
#include "game/room/XGameManager.h"
#include "game/room/spawn/XMonsterRandom.h"
#include "game/tour/XScreenTour.h"
#include "game/tour/XTourDemoPlayer.h"
#include "game/ui/neterror/XNetErrorPanelCtrl.h"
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
    XEconomySetup::Install();
    XDataManager::SP()->Init(XGameManager::SP());
    // The away summary reads the saves around the one settlement; it pays nothing itself.
    XOfflineSummary::Settle([] { XDataManager::SP()->CalculateTimeData(); });
    if (XScreenTour::Active()) XTourDemoPlayer::Apply();
    XMonsterRandom::SP()->Init();
    s_DataReady = true;
    s_NetworkError = false;
    SendUI("VLUIShow", UI_TOAST);
    if (eng::SceneManager::HasScene(MAIN_SCENE)) eng::SceneManager::LoadScene(MAIN_SCENE);
    if (VLAudioManager::Exists()) VLAudioManager::SP()->PlayMusic(MUSIC_MAIN);
    SendUI("VLUIDestory", UI_NETWORK_ERROR);
    if (XScreenTour::Active()) StartOnHost(XScreenTour::Run());
    eng::Log::Info("launch: clock set, player data ready");
}
