// The time service against hostile clients: idle connections, floods and slow senders. Bounds
// on time here are generous (seconds where the service needs milliseconds): they tell a stuck
// service from a working one, the figures themselves come from bench/timed-load.sh.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include "engine/net/HttpRequest.h"
#include "support/TimedFixture.h"

using namespace timedtest;

namespace {

// A raw TCP connection to the service, optionally from another loopback address.
class RawConn {
public:
    RawConn(int port, const char* from = nullptr) {
        m_Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        timeval tv{3, 0}; // a service that stops reading must not hang the test
        setsockopt(m_Fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        if (from) {
            sockaddr_in src{};
            src.sin_family = AF_INET;
            inet_pton(AF_INET, from, &src.sin_addr);
            bind(m_Fd, reinterpret_cast<sockaddr*>(&src), sizeof src);
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        m_Connected = connect(m_Fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~RawConn() {
        if (m_Fd >= 0) close(m_Fd);
    }
    RawConn(const RawConn&) = delete;
    RawConn& operator=(const RawConn&) = delete;

    bool Connected() const { return m_Connected; }
    bool Send(const std::string& s) { return send(m_Fd, s.data(), s.size(), MSG_NOSIGNAL) == ssize_t(s.size()); }
    // Everything the service sends until it closes or waitMs pass; closed tells which.
    std::string Receive(int waitMs, bool* closed = nullptr) {
        std::string got;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        if (closed) *closed = false;
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{m_Fd, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            char buf[4096];
            ssize_t n = recv(m_Fd, buf, sizeof buf, 0);
            if (n <= 0) {
                if (closed) *closed = true;
                break;
            }
            got.append(buf, size_t(n));
        }
        return got;
    }

private:
    int m_Fd = -1;
    bool m_Connected = false;
};

std::string TimeGet(const std::string& extra = "") {
    return std::string("GET ") + timed::TIME_PATH + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

// One request through the game's own client; its time in milliseconds, or -1 when it failed.
double TimedFetch(int port, const std::string& ca) {
    eng::HttpOptions o;
    o.url = "https://127.0.0.1:" + std::to_string(port) + timed::TIME_PATH;
    o.caFile = ca;
    o.connectTimeoutMs = 5000;
    o.totalTimeoutMs = 8000;
    auto start = std::chrono::steady_clock::now();
    auto r = eng::HttpRequest::Get(o);
    while (!r->Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return r->Result().ok ? ms : -1.0;
}

template <typename F> bool WaitFor(F&& f, int ms = 3000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        if (f()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return f();
}

} // namespace

TEST(TimeServiceLimitsTest, IdleConnectionsDoNotStarveARealRequest) {
    CertPair cert = MakeCert("good");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    o.maxPerClient = 1000; // all idle ones come from this test's one address
    RunningService svc(o);
    std::vector<std::unique_ptr<RawConn>> idle;
    for (int i = 0; i < 400; ++i) idle.push_back(std::make_unique<RawConn>(svc.Port()));
    ASSERT_TRUE(WaitFor([&] { return svc.Service().Stats().open >= 400; }));
    // With a thread per connection this waited for the idle ones to time out.
    double ms = TimedFetch(svc.Port(), cert.cert);
    EXPECT_GE(ms, 0.0);
    EXPECT_LT(ms, 3000.0);
    EXPECT_EQ(svc.Service().Stats().open, 400u) << "the idle ones are still held, none was dropped";
}

TEST(TimeServiceLimitsTest, ConnectionsAreBoundedPerClientAndInTotal) {
    timed::Options o;
    o.plain = true;
    o.maxPerClient = 3;
    o.maxConnections = 5;
    RunningService svc(o);
    std::vector<std::unique_ptr<RawConn>> mine;
    for (int i = 0; i < 3; ++i) mine.push_back(std::make_unique<RawConn>(svc.Port()));
    ASSERT_TRUE(WaitFor([&] { return svc.Service().Stats().open == 3; }));
    RawConn fourth(svc.Port());
    bool closed = false;
    fourth.Receive(2000, &closed);
    EXPECT_TRUE(closed) << "a fourth connection from the same address is closed at once";
    EXPECT_EQ(svc.Service().Stats().refusedClient, 1u);

    // Another address still gets in, up to the total; past it the oldest idle one gives way.
    RawConn other1(svc.Port(), "127.0.0.2"), other2(svc.Port(), "127.0.0.2");
    ASSERT_TRUE(WaitFor([&] { return svc.Service().Stats().open == 5; }));
    RawConn third(svc.Port(), "127.0.0.3");
    ASSERT_TRUE(third.Send(TimeGet("Connection: close\r\n")));
    std::string answer = third.Receive(2000);
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer;
    EXPECT_EQ(svc.Service().Stats().evicted, 1u);
    mine[0]->Receive(500, &closed);
    EXPECT_TRUE(closed) << "the oldest idle connection was the one closed";
}

TEST(TimeServiceLimitsTest, SilentAndSlowClientsAreCutOffByDeadlines) {
    timed::Options o;
    o.plain = true;
    o.firstByteTimeoutMs = 200;
    o.requestTimeoutMs = 400;
    o.keepAliveTimeoutMs = 300;
    RunningService svc(o);
    RawConn silent(svc.Port());
    RawConn slow(svc.Port());
    RawConn kept(svc.Port());
    ASSERT_TRUE(slow.Send("GET /webserver"));
    ASSERT_TRUE(kept.Send(TimeGet()));
    bool closed = false;
    auto start = std::chrono::steady_clock::now();
    silent.Receive(3000, &closed);
    EXPECT_TRUE(closed) << "no first byte";
    // A sender dribbling a byte at a time does not get to keep the connection.
    for (int i = 0; i < 10 && slow.Send("x"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(60));
    slow.Receive(3000, &closed);
    EXPECT_TRUE(closed) << "request not finished in time";
    std::string got = kept.Receive(3000, &closed);
    EXPECT_EQ(got.rfind("HTTP/1.1 200 OK", 0), 0u);
    EXPECT_TRUE(closed) << "idle after its answer";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(svc.Service().Stats().timedOut, 3u);
}

TEST(TimeServiceLimitsTest, FloodsOfHeadersAndBodiesAreRefusedEarly) {
    timed::Options o;
    o.plain = true;
    RunningService svc(o);
    struct Case {
        const char* what;
        std::string head;
        std::string flood; // repeated after head until the service closes
        const char* status;
    };
    const Case cases[] = {
        {"header lines", std::string("GET ") + timed::TIME_PATH + " HTTP/1.1\r\n", "X-Flood: aaaaaaaaaaaaaaaa\r\n",
         "HTTP/1.1 431 "},
        {"chunked body", std::string("POST ") + timed::TIME_PATH + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
         "10\r\n0123456789abcdef\r\n", "HTTP/1.1 413 "},
        {"declared body", std::string("POST ") + timed::TIME_PATH + " HTTP/1.1\r\nContent-Length: 50000000\r\n\r\n",
         std::string(4096, 'b'), "HTTP/1.1 413 "},
    };
    for (const Case& c : cases) {
        RawConn conn(svc.Port());
        ASSERT_TRUE(conn.Send(c.head)) << c.what;
        size_t sent = 0;
        // Up to 4 MB: the service must answer and close long before.
        while (sent < (4u << 20) && conn.Send(c.flood)) sent += c.flood.size();
        bool closed = false;
        std::string got = conn.Receive(3000, &closed);
        EXPECT_EQ(got.rfind(c.status, 0), 0u) << c.what << ": " << got.substr(0, 80);
        EXPECT_TRUE(closed) << c.what;
    }
    // And it still serves.
    RawConn after(svc.Port());
    ASSERT_TRUE(after.Send(TimeGet("Connection: close\r\n")));
    EXPECT_EQ(after.Receive(2000).rfind("HTTP/1.1 200 OK", 0), 0u);
}

TEST(TimeServiceLimitsTest, KeepAliveConnectionServesManyRequestsOverOneHandshake) {
    CertPair cert = MakeCert("good");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    RunningService svc(o);
    httplib::SSLClient client("127.0.0.1", svc.Port());
    client.set_ca_cert_path(cert.cert.c_str());
    client.enable_server_certificate_verification(true);
    client.set_keep_alive(true);
    for (int i = 0; i < 50; ++i) {
        auto res = client.Get(timed::TIME_PATH);
        ASSERT_TRUE(res) << "request " << i;
        EXPECT_EQ(res->status, 200);
        EXPECT_FALSE(res->body.empty());
    }
    EXPECT_EQ(svc.Service().Stats().accepted, 1u) << "no forced reconnects";
    EXPECT_EQ(svc.Service().Stats().requests, 50u);
}
