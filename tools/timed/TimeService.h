// The time service the game asks for the current date and time at start-up: one route that
// answers the local date-time text "Y-M-D-h-m-s" encrypted with the save cipher. Requests are
// handled by a fixed pool with a bounded queue and short socket timeouts; each one logs a line.
// Start/Stop from one controlling thread; the request handlers run on the pool's threads.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace timed {

constexpr const char* TIME_PATH = "/webserver/owlgrove/time.php";
// The game's default save cipher key; deployments that change it give the service the same one.
constexpr const char* DEFAULT_CIPHER_KEY = "ReQuilbra-804263";

struct Options {
    std::string host = "127.0.0.1";
    int port = 8443;
    bool plain = false;   // plain HTTP, only on a loopback address
    std::string certFile; // HTTPS certificate chain (PEM)
    std::string keyFile;  // its private key (PEM)
    std::vector<uint8_t> cipherKey;
    size_t threads = 4;
    size_t maxQueued = 64; // connections waiting for a thread; beyond that accepting pauses
    int socketTimeoutSeconds = 5;
    // Where the log lines go (stdout by default); tests collect them.
    std::function<void(const std::string&)> logLine;
    // The clock (tests fix it); the default is the current time.
    std::function<std::time_t()> now;
};

// The local date-time of t as the service writes it: year-month-day-hour-minute-second, no padding.
std::string DateTimeText(std::time_t t);

// Empty when the options are usable; otherwise the reason.
std::string Validate(const Options& options);

class TimeService {
public:
    explicit TimeService(Options options);
    ~TimeService();

    // Binds the listening socket; false (with Error() set) when that fails. Port 0 picks a free one.
    bool Bind();
    int Port() const { return m_Port; }
    const std::string& Error() const { return m_Error; }
    // Serves until Stop(); returns false when serving could not start.
    bool Serve();
    void Stop();

private:
    std::string Answer() const;

    Options m_Options;
    std::unique_ptr<httplib::Server> m_Server;
    int m_Port = 0;
    std::string m_Error;
};

} // namespace timed
