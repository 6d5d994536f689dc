// The time service the game asks for the current date and time at start-up: one route that
// answers the local date-time text "Y-M-D-h-m-s" encrypted with the save cipher.
//
// It is a small HTTP/1.1 server on non-blocking sockets, one epoll loop per thread, with
// OpenSSL for TLS. An idle connection costs a socket and a few KiB, never a thread, so holding
// many of them starves nobody; every connection has a deadline (first byte, whole request,
// keep-alive idle, pending write); connections are bounded per client address and in total
// (at the total, the oldest connection that is not in the middle of a request gives way); what
// a client sends is bounded by TimedHttp's limits. Keep-alive connections stay up for as many
// requests as the client likes; the access log is buffered and written at most once a second.
//
// Bind, Serve and Stop from one controlling thread (Stop may come from any thread); the log
// callback is called from the loop threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/timed/TimedHttp.h"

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
    size_t threads = 1; // event loops

    size_t maxConnections = 2048;
    size_t maxPerClient = 64;      // open connections from one address
    int firstByteTimeoutMs = 5000; // from accept to the first byte
    int requestTimeoutMs = 10000;  // from the first byte of a request (or the handshake) to its end
    int keepAliveTimeoutMs = 10000;
    int writeTimeoutMs = 10000; // an answer the client does not read
    HttpLimits http;

    // Where the access log lines go (buffered stdout by default); tests collect them.
    std::function<void(const std::string&)> logLine;
    // The clock (tests fix it); the default is the current time.
    std::function<std::time_t()> now;
};

// The local date-time of t as the service writes it: year-month-day-hour-minute-second, no padding.
std::string DateTimeText(std::time_t t);

// Empty when the options are usable; otherwise the reason.
std::string Validate(const Options& options);

struct ServiceStats {
    size_t open = 0;            // connections open now
    uint64_t accepted = 0;      // connections taken
    uint64_t refusedClient = 0; // closed at once: their address had too many
    uint64_t refusedTotal = 0;  // closed at once: the service was full of busy connections
    uint64_t evicted = 0;       // idle connections closed to make room
    uint64_t timedOut = 0;      // closed by a deadline
    uint64_t requests = 0;      // answers sent (errors included)
};

class TimeService {
public:
    explicit TimeService(Options options);
    ~TimeService();
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;

    // Binds the listening socket; false (with Error() set) when that fails. Port 0 picks a free one.
    bool Bind();
    int Port() const { return m_Port; }
    const std::string& Error() const { return m_Error; }
    // Serves until Stop(); returns false when serving could not start.
    bool Serve();
    void Stop();
    ServiceStats Stats() const;

    struct Shared; // what the loops share (counts, the TLS context, the log)
    class Loop;

private:
    Options m_Options;
    std::shared_ptr<Shared> m_Shared;
    int m_ListenFd = -1;
    int m_Port = 0;
    std::string m_Error;
    std::mutex m_LoopsMutex;
    std::vector<std::shared_ptr<Loop>> m_Loops;
    std::atomic<bool> m_Stopping{false};
};

} // namespace timed
