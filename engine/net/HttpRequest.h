// One HTTP GET run on its own worker thread with libcurl, so the main loop never blocks on the
// network. The main thread starts a request, polls Done() (a routine can wait on it) and then
// reads Result(); the worker touches only the request's private state. Certificates are always
// verified; plain http is refused unless the host is this machine and never goes through a
// proxy, nor does anything to this machine; the body is size-limited.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace eng {

struct HttpOptions {
    std::string url;
    std::string caFile; // extra trust anchor (a self-signed service certificate); empty: system store
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    size_t maxBodyBytes = 64 * 1024;
};

struct HttpResult {
    bool ok = false; // transfer completed and the status was 2xx
    long status = 0; // HTTP status, 0 when no response arrived
    std::vector<uint8_t> body;
    std::string error; // why it failed, for the log
};

class HttpRequest {
public:
    // Starts the request at once. A URL refused by policy gives a request that is already done
    // and failed, without any network traffic.
    static std::shared_ptr<HttpRequest> Get(const HttpOptions& options);

    // Empty when the URL may be fetched; otherwise the reason it may not.
    static std::string CheckUrl(const std::string& url);
    // True when the request goes direct whatever proxy the environment names: plain http and
    // anything to this machine.
    static bool UsesNoProxy(const std::string& url);

    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    // Cancels a running transfer and waits for the worker (bounded: it aborts within a second).
    ~HttpRequest();

    bool Done() const { return m_State->done.load(std::memory_order_acquire); }
    // Only meaningful once Done() is true.
    const HttpResult& Result() const { return m_State->result; }
    void Cancel() { m_State->cancel.store(true, std::memory_order_relaxed); }

private:
    struct State {
        HttpOptions options;
        HttpResult result;
        std::atomic<bool> done{false};
        std::atomic<bool> cancel{false};
    };
    HttpRequest() : m_State(std::make_shared<State>()) {}
    static void Run(State& state);

    std::shared_ptr<State> m_State;
    std::thread m_Worker;
};

} // namespace eng
