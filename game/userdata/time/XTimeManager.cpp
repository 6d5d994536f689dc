/*
 * Keeps the game clock as a base time plus the whole seconds the engine has run since that base
 * was set. GetTime works out which answers are believable, waits for the time service, and passes
 * the reply through ParseBody and CheckWindow before SetServerTime moves the clock. A reply that
 * fails a step leaves the clock as it was and is logged. Dates are converted both ways through day
 * counts from 0001-01-01.
 */
#include "game/userdata/time/XTimeManager.h"

#include <charconv>
#include <ctime>
#include <memory>

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "framework/save/VLEncrypt.h"
#include "game/config/GameSettings.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/time/XSavedTimes.h"

namespace {

// Days from 0001-01-01 to the given civil date (Howard Hinnant's days_from_civil, shifted).
int64_t DaysFromYearOne(int64_t y, unsigned m, unsigned d) {
    // January and February are counted as the end of the previous year, which puts the leap day
    // last and keeps the month arithmetic free of it.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With months numbered from March, (153 * n + 2) / 5 is the number of days before month n: 0
    // for March, 31 for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t fromEpoch = era * 146097 + static_cast<int64_t>(doe) - 719468; // days since 1970-01-01
    // For 0001-01-01 the shifted year is 0 and the day of that year 306, so fromEpoch is 306 -
    // 719468 = -719162 and the result is 0.
    return fromEpoch + 719162;                                                   // 0001-01-01 is day -719162
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

} // namespace

int64_t XTimeManager::CurTime() {
    // Truncation toward zero of the running time is deliberate: the clock moves in whole seconds.
    double running = eng::Time::RealtimeSinceStartup() - m_Origin;
    // A base of 1000 set 2.9 seconds ago reads 1002. A negative running time adds nothing, so the
    // clock cannot fall below its base.
    return m_Time + static_cast<int64_t>(running > 0 ? running : 0);
}

void XTimeManager::SetServerTime(int64_t seconds) {
    m_ServerTime = seconds;
    m_Time = seconds;
    // The origin must move with the base, or seconds that ran before this call would be added on
    // top of the new time.
    m_Origin = eng::Time::RealtimeSinceStartup();
}

// Computed once and then kept. If the build date does not parse, the zeros left in the fields are
// refused by CalendarSeconds and the result is 0.
int64_t XTimeManager::BuildDay() {
    static const int64_t day = [] {
        int y = 0, m = 0, d = 0;
        std::sscanf(MS_BUILD_DATE, "%d-%d-%d", &y, &m, &d);
        auto t = CalendarSeconds(y, m, d, 0, 0, 0);
        return t ? *t - 86400 : 0;
    }();
    return day;
}

XTimeManager::Window XTimeManager::AnswerWindow(std::optional<int64_t> newestSaved, int maxAheadYears) {
    Window w;
    w.earliest = BuildDay();
    // The later of the two is the base, so an old save cannot pull the upper limit below the build
    // day.
    int64_t base = newestSaved && *newestSaved > w.earliest ? *newestSaved : w.earliest;
    // The setting is held to 0 to 1000 years: -5 becomes 0, which makes latest equal to the base.
    // The product below is 64-bit, as SECONDS_PER_YEAR is.
    int years = maxAheadYears < 0 ? 0 : maxAheadYears > 1000 ? 1000 : maxAheadYears;
    w.latest = base + years * SECONDS_PER_YEAR;
    return w;
}

// The reverse of CalendarSeconds for times of 0 and up: 0 gives 0001-01-01 00:00:00. Negative
// values are printed as plain seconds because the day arithmetic here expects none.
std::string XTimeManager::DateText(int64_t seconds) {
    if (seconds < 0) return fmt::format("{} s", seconds);
    // Howard Hinnant's civil_from_days, counted from 0000-03-01.
    const int64_t z = seconds / 86400 - 719162 + 719468;
    const int64_t era = z / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March, so 0 to 9 are months 3 to 12, while 10 and 11 are January and
    // February. Those two belong to the next calendar year, hence the 1 added to y below.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
    const int64_t rest = seconds % 86400;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, d, rest / 3600, rest / 60 % 60, rest % 60);
}

// Both limits are themselves accepted. GetTime takes the empty string as approval, so a new
// refusal must return some text.
std::string XTimeManager::CheckWindow(int64_t t, const Window& window) {
    if (t < window.earliest)
        return fmt::format("the answer {} is before this game was built ({}); the service's clock is wrong",
                           DateText(t), DateText(window.earliest));
    if (t > window.latest)
        return fmt::format("the answer {} is too far past the newest time in the saves (at most {} is believed)",
                           DateText(t), DateText(window.latest));
    return "";
}

std::optional<int64_t> XTimeManager::CalendarSeconds(int year, int month, int day, int hour, int minute, int second) {
    static const int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    // The month has to be checked before this line because it indexes DAYS.
    int dim = DAYS[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
    if (day > dim || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    // The day count is 64-bit, so the product does not overflow an int. 0001-01-02 00:00:01 gives
    // 1 * 86400 + 1 = 86401.
    return DaysFromYearOne(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
}

// Expects six numbers joined by dashes after decryption, such as 2024-05-06-07-08-09, in the order
// year to second. A reason is written to why only on failure, and why may be null.
std::optional<int64_t> XTimeManager::ParseBody(const std::vector<uint8_t>& body, const std::vector<uint8_t>& key,
                                               std::string* why) {
    auto fail = [why](const char* reason) -> std::optional<int64_t> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (body.empty()) return fail("the answer is empty");
    std::optional<std::string> text = VLEncrypt::DecryptToString(body, key);
    if (!text) return fail("the answer does not decrypt");
    int fields[6] = {};
    size_t count = 0, pos = 0;
    const std::string& s = *text;
    while (true) {
        size_t dash = s.find('-', pos);
        std::string_view part(s.data() + pos, (dash == std::string::npos ? s.size() : dash) - pos);
        // Tested before the field is stored, so a seventh one cannot be written past the end of
        // the array.
        if (count == 6) return fail("the answer has more than six fields");
        int value = 0;
        // The whole part must be consumed: 12x stops early and is refused, as is a number too
        // large for int. A minus sign cannot get through, since it splits the text and leaves an
        // empty part.
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size())
            return fail("the answer is not six integer fields");
        fields[count++] = value;
        if (dash == std::string::npos) break;
        pos = dash + 1;
    }
    if (count != 6) return fail("the answer is not six integer fields");
    auto seconds = CalendarSeconds(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    if (!seconds) return fail("the answer is not a real date and time");
    return seconds;
}

// The callback is taken by value so that the coroutine keeps its own copy while it is suspended.
eng::Routine XTimeManager::GetTime(std::function<void(bool)> callback) {
    eng::HttpOptions options;
    options.url = XDefine::TimeUrl();
    options.caFile = XDefine::TimeCaFile();
    options.connectTimeoutMs = CONNECT_TIMEOUT_MS;
    options.totalTimeoutMs = TOTAL_TIMEOUT_MS;
    options.maxBodyBytes = MAX_BODY_BYTES;
    std::shared_ptr<eng::HttpRequest> request = eng::HttpRequest::Get(options);
    // Read while the request is under way; the saves are not loaded before an answer is taken.
    const Window window = AnswerWindow(XSavedTimes::Newest(GameSettings::DataDir(), XDefine::Key()),
                                       eng::Settings::GetInt(MAX_AHEAD_YEARS_SETTING, DEFAULT_MAX_AHEAD_YEARS));
    // The frame owns the request; the wait only borrows it (a raw pointer keeps the awaited
    // temporary trivially destructible, which g++ 12 coroutines need).
    eng::HttpRequest* pending = request.get();
    co_await eng::WaitUntil{[pending] { return pending->Done(); }};

    const eng::HttpResult& result = request->Result();
    bool ok = false;
    if (!result.ok) {
        eng::Log::Warn("time service {}: {}", options.url, result.error);
    } else {
        std::string why;
        auto seconds = ParseBody(result.body, XDefine::Key(), &why);
        // After a successful parse why is still empty, so from here its text alone tells whether
        // the window accepted the time.
        if (seconds) why = CheckWindow(*seconds, window);
        if (seconds && why.empty()) {
            SetServerTime(*seconds);
            ok = true;
        } else {
            eng::Log::Warn("time service {}: {}", options.url, why);
        }
    }
    // Called last, so on success the callback can already read the new time from CurTime.
    if (callback) callback(ok);
}

eng::Routine XTimeManager::DebugGetTime(std::function<void(bool)> callback) {
    co_await eng::WaitRealSeconds{1.0f};
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // std::tm counts years from 1900 and months from 0. It also allows second 60 for a leap
    // second, which CalendarSeconds would refuse, so that is lowered to 59.
    auto seconds = CalendarSeconds(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                   tm.tm_sec > 59 ? 59 : tm.tm_sec);
    // This path does not apply the answer window; the machine's time is taken as it is.
    if (seconds) SetServerTime(*seconds);
    if (callback) callback(seconds.has_value());
}
