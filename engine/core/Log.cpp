/*
 * Sends each line to one shared spdlog logger and then to the registered listeners. The logger has
 * its own level filter, writes to stderr from first use, and gains a file sink when Init gets a
 * path that opens as a plain file. g_Mutex guards the listener map and Init, and is not held while
 * listeners run.
 */
#include "engine/core/Log.h"

#include <map>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace eng {

namespace {
std::mutex g_Mutex;
std::map<int, Log::Listener> g_Listeners;
int g_NextListener = 1;

// The log file: every line goes to the kernel as it is logged (one write, no buffer of ours),
// so a killed or crashed game keeps everything it logged.
class FileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit FileSink(int fd) : m_Fd(fd) {}
    ~FileSink() override { ::close(m_Fd); }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        const char* p = line.data();
        size_t left = line.size();
        // write may take only part of a line: if 60 of 100 bytes go out, p moves on by 60 and 40
        // are left. An interrupted call is repeated; another failure drops the rest of the line.
        while (left > 0) {
            ssize_t n = ::write(m_Fd, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    void flush_() override {}

private:
    int m_Fd;
};

// Appends to a plain file of that name, never through a link (which would let anyone who can
// write the data folder make the game append to another file of the player's).
int OpenLogFile(const std::string& path, std::string& error) {
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no reader. It is cleared again
    // once the file is known to be regular.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return -1;
    }
    struct stat st {};
    // Checks the open descriptor, not the path, so the file tested is the file written.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "it is not a plain file";
        return -1;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);
    return fd;
}

std::shared_ptr<spdlog::logger>& Logger() {
    // Built on first use, so Write works before Init, at level info.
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
    case Log::Level::Off:
        return spdlog::level::off;
    }
    return spdlog::level::info;
}
} // namespace

void Log::Init(Level level, const std::string& filePath) {
    std::lock_guard lock(g_Mutex);
    auto& logger = Logger();
    if (!filePath.empty()) {
        std::string error;
        int fd = OpenLogFile(filePath, error);
        if (fd >= 0) {
            auto file = std::make_shared<FileSink>(fd);
            file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
            logger->sinks().push_back(file);
        } else {
            // Logged before the new level is set, so a threshold of Off or Error passed to this
            // call does not hide it.
            logger->warn("cannot open log file {}: {}", filePath, error);
        }
    }
    logger->set_level(ToSpd(level));
    logger->flush_on(spdlog::level::warn);
}

void Log::SetLevel(Level level) { Logger()->set_level(ToSpd(level)); }

void Log::Write(Level level, std::string_view text) { Write(level, text, {}); }

void Log::Write(Level level, std::string_view text, std::string_view place) {
    if (level == Level::Off) return;
    if (place.empty()) {
        // The text goes in as an argument, so braces in it are not read as a format.
        Logger()->log(ToSpd(level), "{}", text);
    } else {
        Logger()->log(ToSpd(level), "{} ({})", text, place);
    }
    std::map<int, Listener> listeners;
    {
        // Copies the map so the listeners run without the lock; one that logs or removes itself
        // would otherwise deadlock on this non-recursive mutex.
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
