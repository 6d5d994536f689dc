#include "game/userdata/time/XTimeManager.h"

#include <ctime>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "game/config/GameSettings.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/time/XSavedTimes.h"

int64_t XTimeManager::CurTime() {
    // Truncation toward zero of the running time is deliberate: the clock moves in whole seconds.
    double running = eng::Time::RealtimeSinceStartup() - m_Origin;
    return m_Time + static_cast<int64_t>(running > 0 ? running : 0);
}

void XTimeManager::SetServerTime(int64_t seconds) {
    m_ServerTime = seconds;
    m_Time = seconds;
    m_Origin = eng::Time::RealtimeSinceStartup();
}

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
        // Nothing answered on this machine: the local service is not running, so say what starts it.
        if (result.status == 0 && eng::HttpRequest::UsesNoProxy(options.url) &&
            eng::HttpRequest::CheckUrl(options.url).empty())
            eng::Log::Warn("the local time service is not answering: scripts/play.sh starts it with the game, or run "
                           "monsterschool-timed --listen HOST:PORT --cert FILE --key FILE (see README)");
    } else {
        std::string why;
        auto seconds = ParseBody(result.body, XDefine::Key(), &why);
        if (seconds) why = CheckWindow(*seconds, window);
        if (seconds && why.empty()) {
            SetServerTime(*seconds);
            ok = true;
        } else {
            eng::Log::Warn("time service {}: {}", options.url, why);
        }
    }
    if (callback) callback(ok);
}

eng::Routine XTimeManager::DebugGetTime(std::function<void(bool)> callback) {
    co_await eng::WaitRealSeconds{1.0f};
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto seconds = CalendarSeconds(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                   tm.tm_sec > 59 ? 59 : tm.tm_sec);
    if (seconds) SetServerTime(*seconds);
    if (callback) callback(seconds.has_value());
}
