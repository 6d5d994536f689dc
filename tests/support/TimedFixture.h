// Shared pieces of the time-service tests: throw-away certificates made with the openssl tool, a
// service run on a background thread on a free loopback port, and a routine driver.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Routine.h"
#include "tools/timed/TimeService.h"

namespace timedtest {

struct CertPair {
    std::string cert, key;
};

inline std::filesystem::path TempRoot() {
    static std::filesystem::path root = [] {
        std::random_device rd;
        auto p = std::filesystem::temp_directory_path() / ("ms-timed-" + std::to_string(rd()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return root;
}

// A self-signed certificate for 127.0.0.1 and localhost, made once per name.
inline CertPair MakeCert(const std::string& name) {
    CertPair p{(TempRoot() / (name + "-cert.pem")).string(), (TempRoot() / (name + "-key.pem")).string()};
    if (!std::filesystem::exists(p.cert)) {
        std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
                          "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" +
                          p.key + "' -out '" + p.cert + "' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "openssl could not make a test certificate";
    }
    return p;
}

// Runs a service on 127.0.0.1 with a system-chosen port until destroyed.
class RunningService {
public:
    explicit RunningService(timed::Options o) {
        o.host = "127.0.0.1";
        o.port = 0;
        o.logLine = [this](const std::string& line) {
            std::lock_guard lock(m_Mutex);
            m_Lines.push_back(line);
        };
        m_Service = std::make_unique<timed::TimeService>(std::move(o));
        if (!m_Service->Bind()) {
            ADD_FAILURE() << "service did not bind: " << m_Service->Error();
            return;
        }
        m_Thread = std::thread([this] { m_Service->Serve(); });
        // listen_after_bind starts accepting at once; the socket already queues connections.
    }
    ~RunningService() {
        m_Service->Stop();
        if (m_Thread.joinable()) m_Thread.join();
    }
    int Port() const { return m_Service->Port(); }
    timed::TimeService& Service() { return *m_Service; }
    std::vector<std::string> Lines() {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }

private:
    std::unique_ptr<timed::TimeService> m_Service;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
};

// Steps a routine as the frame loop would until it ends (or 15 s pass).
inline void RunToEnd(eng::Routine& r) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (r.Step(0.016f, 0.016f)) {
        if (std::chrono::steady_clock::now() > until) {
            ADD_FAILURE() << "routine did not end";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace timedtest
