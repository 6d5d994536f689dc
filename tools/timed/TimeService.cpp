#include "tools/timed/TimeService.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/net/NetAddress.h"
#include "framework/save/VLEncrypt.h"

namespace timed {

namespace {

// A pool of fixed size whose queue is bounded: when it is full the accepting thread waits, so a
// flood of connections stays in the kernel's backlog instead of in our memory.
class BoundedPool : public httplib::TaskQueue {
public:
    BoundedPool(size_t threads, size_t maxQueued) : m_Max(maxQueued ? maxQueued : 1) {
        for (size_t i = 0; i < (threads ? threads : 1); ++i) m_Threads.emplace_back([this] { Work(); });
    }
    void enqueue(std::function<void()> fn) override {
        std::unique_lock lock(m_Mutex);
        m_Space.wait(lock, [&] { return m_Jobs.size() < m_Max || m_Shutdown; });
        if (m_Shutdown) {
            lock.unlock();
            fn(); // still run it: the job owns a socket that must be closed
            return;
        }
        m_Jobs.push_back(std::move(fn));
        m_Ready.notify_one();
    }
    void shutdown() override {
        {
            std::lock_guard lock(m_Mutex);
            m_Shutdown = true;
        }
        m_Ready.notify_all();
        m_Space.notify_all();
        for (auto& t : m_Threads) t.join();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> fn;
            {
                std::unique_lock lock(m_Mutex);
                m_Ready.wait(lock, [&] { return !m_Jobs.empty() || m_Shutdown; });
                if (m_Jobs.empty()) return;
                fn = std::move(m_Jobs.front());
                m_Jobs.pop_front();
                m_Space.notify_one();
            }
            fn();
        }
    }
    size_t m_Max;
    std::vector<std::thread> m_Threads;
    std::deque<std::function<void()>> m_Jobs;
    std::mutex m_Mutex;
    std::condition_variable m_Ready, m_Space;
    bool m_Shutdown = false;
};

std::string UtcStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Request paths come from outside; keep the log one line of printable text.
std::string Printable(const std::string& text) {
    std::string out = text.substr(0, 200);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7f) c = '?';
    return out;
}

} // namespace

std::string DateTimeText(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return fmt::format("{}-{}-{}-{}-{}-{}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                       tm.tm_sec);
}

std::string Validate(const Options& o) {
    if (o.host.empty()) return "no listening address";
    if (o.plain) {
        if (!eng::IsLoopbackHost(o.host))
            return fmt::format("--plain serves unencrypted HTTP and is only allowed on a loopback address, not on {}",
                               o.host);
        return "";
    }
    if (o.certFile.empty() || o.keyFile.empty())
        return "HTTPS needs --cert FILE and --key FILE (or --plain on loopback)";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.certFile, ec))
        return fmt::format("certificate file {} not found", o.certFile);
    if (!std::filesystem::is_regular_file(o.keyFile, ec)) return fmt::format("key file {} not found", o.keyFile);
    return "";
}

TimeService::TimeService(Options options) : m_Options(std::move(options)) {
    if (m_Options.cipherKey.empty()) m_Options.cipherKey = VLEncrypt::ToBytes(DEFAULT_CIPHER_KEY);
    if (!m_Options.logLine)
        m_Options.logLine = [](const std::string& line) {
            std::fprintf(stdout, "%s\n", line.c_str());
            std::fflush(stdout);
        };
    if (!m_Options.now) m_Options.now = [] { return std::time(nullptr); };
}

TimeService::~TimeService() { Stop(); }

std::string TimeService::Answer() const {
    std::vector<uint8_t> cipher =
        VLEncrypt::Encrypt(VLEncrypt::ToBytes(DateTimeText(m_Options.now())), m_Options.cipherKey);
    return std::string(cipher.begin(), cipher.end());
}

bool TimeService::Bind() {
    if (std::string why = Validate(m_Options); !why.empty()) {
        m_Error = why;
        return false;
    }
    if (m_Options.plain) {
        m_Server = std::make_unique<httplib::Server>();
    } else {
        auto ssl = std::make_unique<httplib::SSLServer>(m_Options.certFile.c_str(), m_Options.keyFile.c_str());
        if (!ssl->is_valid()) {
            m_Error =
                fmt::format("cannot use the certificate {} with the key {}", m_Options.certFile, m_Options.keyFile);
            return false;
        }
        m_Server = std::move(ssl);
    }
    httplib::Server& s = *m_Server;
    size_t threads = m_Options.threads, queued = m_Options.maxQueued;
    s.new_task_queue = [threads, queued] { return new BoundedPool(threads, queued); };
    s.set_read_timeout(m_Options.socketTimeoutSeconds, 0);
    s.set_write_timeout(m_Options.socketTimeoutSeconds, 0);
    s.set_keep_alive_max_count(4);
    s.set_keep_alive_timeout(2);
    s.set_payload_max_length(1024);
    s.Get(TIME_PATH, [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(Answer(), "application/octet-stream");
        res.set_header("Cache-Control", "no-store");
    });
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        res.set_content(fmt::format("{}\n", res.status), "text/plain");
    });
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content("500\n", "text/plain");
    });
    auto log = m_Options.logLine;
    s.set_logger([log](const httplib::Request& req, const httplib::Response& res) {
        log(fmt::format("{} {} {} {} {} {}", UtcStamp(), req.remote_addr, Printable(req.method), Printable(req.path),
                        res.status, res.body.size()));
    });
    int port = m_Options.port;
    if (port == 0) {
        port = s.bind_to_any_port(m_Options.host);
        if (port < 0) port = 0;
    } else if (!s.bind_to_port(m_Options.host, port)) {
        port = 0;
    }
    if (port <= 0) {
        m_Error = fmt::format("cannot listen on {}:{}", m_Options.host, m_Options.port);
        return false;
    }
    m_Port = port;
    return true;
}

bool TimeService::Serve() {
    if (!m_Server || m_Port == 0) return false;
    return m_Server->listen_after_bind();
}

void TimeService::Stop() {
    if (m_Server) m_Server->stop();
}

} // namespace timed
