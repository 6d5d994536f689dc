// Logging for every layer, on spdlog: console, an optional file in the data folder, and
// in-memory sinks that tests use to read what was logged. Safe to call from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace eng {

class Log {
public:
    // Off: nothing reaches the console or the file (listeners still hear every line).
    enum class Level { Debug, Info, Warn, Error, Off };

    // Console logging at the given level; a file is added when path is not empty.
    static void Init(Level level, const std::string& filePath = "");
    static void SetLevel(Level level);

    static void Write(Level level, std::string_view text);
    // The same, with the code place ("File.cpp:42") added for the console and the file; listeners
    // get the text alone, so what tests read does not move when code does.
    static void Write(Level level, std::string_view text, std::string_view place);

    template <typename... Args> static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Warn(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Warn, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // A listener receives every line (level and text) until removed by its id.
    using Listener = std::function<void(Level, const std::string&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

} // namespace eng
