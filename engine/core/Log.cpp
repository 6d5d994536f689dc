#include "engine/core/Log.h"

#include <map>
#include <memory>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace eng {

namespace {
std::mutex g_Mutex;
std::map<int, Log::Listener> g_Listeners;
int g_NextListener = 1;

std::shared_ptr<spdlog::logger>& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>("ms", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        l->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return logger;
}

spdlog::level::level_enum ToSpd(Log::Level level) {
    switch (level) {
    case Log::Level::Debug:
        return spdlog::level::debug;
    case Log::Level::Info:
        return spdlog::level::info;
    case Log::Level::Warn:
        return spdlog::level::warn;
    case Log::Level::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}
} // namespace

void Log::Init(Level level, const std::string& filePath) {
    std::lock_guard lock(g_Mutex);
    auto& logger = Logger();
    if (!filePath.empty()) {
        try {
            auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(filePath, false);
            file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
            logger->sinks().push_back(file);
        } catch (const spdlog::spdlog_ex& e) {
            logger->warn("cannot open log file {}: {}", filePath, e.what());
        }
    }
    logger->set_level(ToSpd(level));
    logger->flush_on(spdlog::level::warn);
}

void Log::SetLevel(Level level) { Logger()->set_level(ToSpd(level)); }

void Log::Write(Level level, std::string_view text) { Write(level, text, {}); }

void Log::Write(Level level, std::string_view text, std::string_view place) {
    if (place.empty()) {
        Logger()->log(ToSpd(level), "{}", text);
    } else {
        Logger()->log(ToSpd(level), "{} ({})", text, place);
    }
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(g_Mutex);
        if (g_Listeners.empty()) return;
        listeners = g_Listeners;
    }
    std::string line(text);
    for (auto& [id, l] : listeners) l(level, line);
}

int Log::AddListener(Listener listener) {
    std::lock_guard lock(g_Mutex);
    int id = g_NextListener++;
    g_Listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(g_Mutex);
    g_Listeners.erase(id);
}

} // namespace eng
