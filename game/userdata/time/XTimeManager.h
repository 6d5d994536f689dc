// The game clock. Start-up asks the time service once (GetTime, a routine on the main thread);
// from then on the current time is the answer plus the whole seconds the application has run.
// Times are whole seconds since 0001-01-01 00:00:00 (proleptic Gregorian) in the service's wall
// time, not Unix times. Static state; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

class XTimeManager {
public:
    static constexpr int64_t TicksToSecondUnit = 10000000;
    static constexpr size_t MAX_BODY_BYTES = 1024;
    static constexpr long CONNECT_TIMEOUT_MS = 5000;
    static constexpr long TOTAL_TIMEOUT_MS = 10000;

    // Asks the service (XDefine::TimeUrl, verified against XDefine::TimeCaFile) and ends by
    // calling callback(true) once the clock is set, or callback(false) on any failure: network,
    // HTTP status, a body that does not decrypt or is not six integer fields of a real date.
    static eng::Routine GetTime(std::function<void(bool)> callback);
    // Development variant: waits one real second and takes the machine's local time.
    static eng::Routine DebugGetTime(std::function<void(bool)> callback);

    static int64_t ServerTime() { return m_ServerTime; }
    static int64_t CurTime();
    static int64_t TicksToSecond(int64_t ticks) { return ticks / TicksToSecondUnit; }

    // Seconds of a calendar date and time counted from 0001-01-01 00:00:00; nothing when the
    // fields are not a real date and time (years 1..9999).
    static std::optional<int64_t> CalendarSeconds(int year, int month, int day, int hour, int minute, int second);
    // The service's answer to the clock value it stands for; nothing when it is unusable.
    static std::optional<int64_t> ParseBody(const std::vector<uint8_t>& body, const std::vector<uint8_t>& key,
                                            std::string* why = nullptr);

    // Sets both clock fields (the request does this; tests and the debug path too).
    static void SetServerTime(int64_t seconds);

private:
    static inline int64_t m_ServerTime = 0;
    static inline int64_t m_Time = 0;
};
