// The launch scene's component: its start routine registers the assets, loads the tables and
// asks the time service for the time; the answer (onTimeCompleted) brings up the player data and
// enters the main scene, or shows the network-error panel whose button retries. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class LaunchBehaviour : public eng::Component {
public:
    static constexpr int UI_TOAST = 50014;
    static constexpr int UI_NETWORK_ERROR = 50023;
    static constexpr int MUSIC_MAIN = 28001;
    static constexpr int LAUNCH_ASSET = 40001;
    static constexpr const char* MAIN_SCENE = "Main";
    static constexpr int64_t TOUR_CLOCK = 63716054400; // 2020-01-31 08:00:00 on the game clock

    static void onTimeCompleted(bool ok);
    // Asks the time service again (the network-error panel's button).
    static void Retry();
    static bool NetworkError() { return s_NetworkError; }
    static bool PlayerDataReady() { return s_DataReady; }
    static void ResetState();

protected:
    void Start() override;

private:
    static eng::Routine StartRoutine();
    static inline bool s_NetworkError = false;
    static inline bool s_DataReady = false;
};
