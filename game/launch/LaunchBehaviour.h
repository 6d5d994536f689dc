// The launch scene's component: its start routine registers the assets, loads the tables and
// asks the time service for the time; the answer (onTimeCompleted) brings up the player data and
// enters the main scene, or shows the network-error panel whose button retries. When the player
// data cannot be brought up (a save the disk will not read, the folder in use) the start-up
// failure panel says why and where, and offers a retry and quitting. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class LaunchBehaviour : public eng::Component {
public:
    static constexpr int UI_TOAST = 50014;
    static constexpr int UI_NETWORK_ERROR = 50023;
    static constexpr int UI_START_FAILED = 50030;
    // The exit code of a game quit from the start-up failure panel.
    static constexpr int EXIT_START_FAILED = 1;
    static constexpr const char* START_FAILED_TEXT = "存档无法读取，游戏无法开始。";
    static constexpr int MUSIC_MAIN = 28001;
    static constexpr int LAUNCH_ASSET = 40001;
    static constexpr const char* MAIN_SCENE = "Main";
    static constexpr int64_t TOUR_CLOCK = 63716054400; // 2020-01-31 08:00:00 on the game clock

    static void onTimeCompleted(bool ok);
    // Asks the time service again (the network-error panel's button).
    static void Retry();
    // Brings the player data up again after a start-up failure (the failure panel's button).
    static void RetryStart();
    // Why the player data could not be brought up, with the folder; empty when it could.
    static const std::string& StartFailure() { return s_StartFailure; }
    static bool NetworkError() { return s_NetworkError; }
    static bool PlayerDataReady() { return s_DataReady; }
    static void ResetState();

protected:
    void Start() override;

private:
    static eng::Routine StartRoutine();
    static void BringUpPlayerData();
    static inline std::string s_StartFailure;
    static inline int s_QuitListener = 0;
    static inline bool s_NetworkError = false;
    static inline bool s_DataReady = false;
};
