// The game clock. Start-up asks the time service once (GetTime, a routine on the main thread);
// from then on the current time is the answer plus the whole seconds run since it arrived (a
// slow answer, or a simulated run stepping frames while it waits, adds nothing). An answer
// outside a sane window is refused like a failed request: not before the build date, and not
// more than a configurable span (default 10 years) after the newest time already in the saves,
// so one absurd answer cannot poison a save for good.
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
    // Setting: how many years past the newest saved time (or the build date) an answer may be.
    static constexpr const char* MAX_AHEAD_YEARS_SETTING = "time.max_ahead_years";
    static constexpr int DEFAULT_MAX_AHEAD_YEARS = 10;
    static constexpr int64_t SECONDS_PER_YEAR = 31556952; // the mean Gregorian year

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

    // The answers believed: [earliest, latest] in game seconds.
    struct Window {
        int64_t earliest = 0, latest = 0;
    };
    // The day before the build date (a service in any time zone is not refused for it).
    static int64_t BuildDay();
    // From the build day to the span after the newest saved time (or after the build day).
    static Window AnswerWindow(std::optional<int64_t> newestSaved, int maxAheadYears);
    // "YYYY-MM-DD hh:mm:ss" of a game time, for messages.
    static std::string DateText(int64_t seconds);
    // Empty when t is inside; otherwise why not, for the log.
    static std::string CheckWindow(int64_t t, const Window& window);

    // Sets both clock fields and starts the running seconds from now (the request does this;
    // tests and the debug path too).
    static void SetServerTime(int64_t seconds);

private:
    static inline int64_t m_ServerTime = 0;
    static inline int64_t m_Time = 0;
    static inline double m_Origin = 0.0; // running time when m_Time was set
};
