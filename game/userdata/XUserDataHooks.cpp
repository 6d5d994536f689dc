/*
 * Supplies game time to the data layer and clears the hooks, which are static and so outlive any
 * single test.
 */
#include "game/userdata/XUserDataHooks.h"

#include <ctime>

namespace {
// Seconds from 0001-01-01 to 1970-01-01 on the proleptic Gregorian calendar.
constexpr int64_t UNIX_EPOCH_IN_GAME_SECONDS = 62135596800LL;
} // namespace

// Both sources must count from 0001-01-01; the system clock counts from 1970, so Unix time 0
// becomes 62135596800.
int64_t XUserDataHooks::Now() {
    if (ServerNow) return ServerNow();
    return static_cast<int64_t>(std::time(nullptr)) + UNIX_EPOCH_IN_GAME_SECONDS;
}

void XUserDataHooks::Reset() {
    DeviceID = nullptr;
    ServerNow = nullptr;
    DrawMarketMaterial = nullptr;
    DrawFirstTaskWorks = nullptr;
    TeacherWeights = nullptr;
    BuildTeacherLottery = nullptr;
    LotteryTeacherID = nullptr;
    ApplySoundMute = nullptr;
    StartRuleManagers = nullptr;
    CalculateOfflineMonsters = nullptr;
    RunClockTick = nullptr;
    SaveProblem = nullptr;
}
