/*
 * Runs the time service and the game's HTTP client against each other on the loopback address, so
 * option checks, TLS, encryption, logging and client limits are tested over real sockets. In most
 * tests a RunningService is built from options, Url turns its port into an address, and Fetch
 * drives one client request until it is done. The last part sets proxy variables that point at
 * FakeProxy, whose forged answer would show up in the decrypted text. Time zone and proxy
 * variables belong to the whole process, so the tests set them before the code that reads them
 * runs.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include <cstdlib>
#include <ctime>

#include "engine/net/HttpRequest.h"
#include "framework/save/VLEncrypt.h"
#include "support/TimedFixture.h"

using namespace timedtest;

namespace {

// Polls every 2 ms for at most 10 s, twice the request's own total timeout, so a request that
// hangs fails the test instead of blocking it. The expectation is not fatal, so the request is
// returned in either case.
std::shared_ptr<eng::HttpRequest> Fetch(const std::string& url, const std::string& ca, size_t maxBody = 1024) {
    eng::HttpOptions o;
    o.url = url;
    o.caFile = ca;
    o.connectTimeoutMs = 2000;
    o.totalTimeoutMs = 5000;
    o.maxBodyBytes = maxBody;
    auto r = eng::HttpRequest::Get(o);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r->Done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(r->Done());
    return r;
}

// The defaults give the https time route. Tests change the scheme to reach a plain service and the
// path to provoke a 404.
std::string Url(int port, const std::string& scheme = "https", const std::string& path = timed::TIME_PATH) {
    return scheme + "://127.0.0.1:" + std::to_string(port) + path;
}

} // namespace

TEST(TimeServiceTest, DateTimeTextIsUnpaddedLocalTime) {
    // The text is in local time, so the zone is pinned and tzset makes the C library read it
    // again. 1580515199 is the last second of January 2020 in UTC, which shows that the month
    // counts from 1 and is not padded.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(timed::DateTimeText(1580515199), "2020-1-31-23-59-59");
    EXPECT_EQ(timed::DateTimeText(946684800), "2000-1-1-0-0-0");
}

TEST(TimeServiceTest, RefusesPlainOffLoopbackAndHttpsWithoutCertificate) {
    timed::Options o;
    o.plain = true;
    o.host = "0.0.0.0";
    // An empty string means the options are accepted; anything else is a refusal.
    EXPECT_NE(timed::Validate(o), "");
    o.host = "192.168.1.5";
    EXPECT_NE(timed::Validate(o), "");
    o.host = "127.0.0.1";
    EXPECT_EQ(timed::Validate(o), "");
    o.host = "::1";
    EXPECT_EQ(timed::Validate(o), "");
    o.plain = false;
    EXPECT_NE(timed::Validate(o), ""); // no --cert/--key
    // Paths that are set but name no file must still be refused, so a check for empty strings
    // would not be enough.
    o.certFile = "/nonexistent/cert.pem";
    o.keyFile = "/nonexistent/key.pem";
    EXPECT_NE(timed::Validate(o), "");
}

TEST(TimeServiceTest, ExecutableRefusesPlainOnAnyAddress) {
    // The quotes keep a path with spaces as one shell word. The output is dropped because only the
    // exit status is judged.
    std::string cmd = std::string("'") + TIMED_EXE + "' --plain --listen 0.0.0.0:0 >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, so the exit code may be read only after a normal exit is
    // confirmed. A shell that cannot find the program gives 127, which keeps that case apart from
    // the expected 2.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(TimeServiceTest, AnswersEncryptedDateTimeOverHttpsAndLogsEachRequest) {
    CertPair cert = MakeCert("good");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    // A fixed clock makes the decrypted text predictable to the second.
    o.now = [] { return std::time_t(1580515199); };
    setenv("TZ", "UTC", 1);
    tzset();
    RunningService svc(o);
    auto r = Fetch(Url(svc.Port()), cert.cert);
    ASSERT_TRUE(r->Result().ok) << r->Result().error;
    EXPECT_EQ(r->Result().status, 200);
    // The options name no key, so the default key has to open the body.
    auto text = VLEncrypt::DecryptToString(r->Result().body, VLEncrypt::ToBytes(timed::DEFAULT_CIPHER_KEY));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "2020-1-31-23-59-59");

    auto missing = Fetch(Url(svc.Port(), "https", "/other"), cert.cert);
    // An HTTP error counts as a failed request but keeps its status, unlike a connection failure,
    // which leaves the status at 0.
    EXPECT_FALSE(missing->Result().ok);
    EXPECT_EQ(missing->Result().status, 404);

    auto lines = svc.Lines();
    // Fatal on purpose: the lines below index into the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("GET /webserver/owlgrove/time.php 200"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("GET /other 404"), std::string::npos) << lines[1];
}

TEST(TimeServiceTest, ClientRejectsUntrustedCertificateAndNothingListening) {
    CertPair served = MakeCert("served");
    CertPair other = MakeCert("other");
    timed::Options o;
    o.certFile = served.cert;
    o.keyFile = served.key;
    // Declared outside the block because the port is contacted again after the service in the
    // block has been destroyed.
    int port;
    {
        RunningService svc(o);
        port = svc.Port();
        auto untrusted = Fetch(Url(port), other.cert);
        EXPECT_FALSE(untrusted->Result().ok);
        EXPECT_EQ(untrusted->Result().status, 0);
        EXPECT_FALSE(untrusted->Result().error.empty());
        // Without a CA file the system store is used, which does not know the self-signed one.
        EXPECT_FALSE(Fetch(Url(port), "")->Result().ok);
    }
    // The right certificate is passed this time, so only the missing listener can make the request
    // fail.
    auto nobody = Fetch(Url(port), served.cert);
    EXPECT_FALSE(nobody->Result().ok);
    EXPECT_EQ(nobody->Result().status, 0);
}

TEST(TimeServiceTest, PlainLoopbackServiceAndBodyLimit) {
    timed::Options o;
    o.plain = true;
    RunningService svc(o);
    auto r = Fetch(Url(svc.Port(), "http"), "");
    ASSERT_TRUE(r->Result().ok) << r->Result().error;
    // The answer of a 20-byte text is 24 bytes; a limit below that fails the request.
    auto small = Fetch(Url(svc.Port(), "http"), "", 8);
    EXPECT_FALSE(small->Result().ok);
    // The bytes that fitted under the limit are not handed out as a partial body.
    EXPECT_TRUE(small->Result().body.empty());
}

TEST(TimeServiceTest, ClientRefusesPlainHttpToOtherHostsWithoutConnecting) {
    // An empty string means the address may be fetched: https for a remote host, plain http for
    // the three loopback spellings. Plain http elsewhere, other schemes and text that is no
    // address give a reason.
    EXPECT_EQ(eng::HttpRequest::CheckUrl("http://127.0.0.1:8443/x"), "");
    EXPECT_EQ(eng::HttpRequest::CheckUrl("http://localhost/x"), "");
    EXPECT_EQ(eng::HttpRequest::CheckUrl("http://[::1]:80/x"), "");
    EXPECT_EQ(eng::HttpRequest::CheckUrl("https://time.example.org/x"), "");
    EXPECT_NE(eng::HttpRequest::CheckUrl("http://time.example.org/x"), "");
    EXPECT_NE(eng::HttpRequest::CheckUrl("http://10.0.0.1/x"), "");
    EXPECT_NE(eng::HttpRequest::CheckUrl("ftp://127.0.0.1/x"), "");
    EXPECT_NE(eng::HttpRequest::CheckUrl("file:///etc/passwd"), "");
    EXPECT_NE(eng::HttpRequest::CheckUrl("not a url"), "");
    eng::HttpOptions o;
    o.url = "http://time.example.org/webserver/owlgrove/time.php";
    auto r = eng::HttpRequest::Get(o);
    EXPECT_TRUE(r->Done()); // refused at once, no worker, no traffic
    EXPECT_FALSE(r->Result().ok);
}

namespace {

// A stand-in proxy: counts the connections it gets and answers each with a forged time.
class FakeProxy {
public:
    // The address starts zeroed, so port 0 lets the system pick a free one, and getsockname writes
    // the choice back for Url. The thread starts last, when the socket already listens and the
    // port is known.
    FakeProxy() {
        m_Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(m_Fd, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(m_Fd, 16) != 0 ||
            getsockname(m_Fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            ADD_FAILURE() << "no proxy socket";
        m_Port = ntohs(a.sin_port);
        m_Thread = std::thread([this] {
            // The forged text is encrypted with the default key, so a request that went through
            // the proxy would decrypt cleanly and give itself away only by the year 9999.
            auto forged =
                VLEncrypt::Encrypt(VLEncrypt::ToBytes("9999-1-1-0-0-0"), VLEncrypt::ToBytes(timed::DEFAULT_CIPHER_KEY));
            std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(forged.size()) +
                                "\r\nConnection: close\r\n\r\n" + std::string(forged.begin(), forged.end());
            while (!m_Stop) {
                // Waiting at most 20 ms lets the loop notice m_Stop; a bare accept could block and
                // leave the destructor waiting in join.
                pollfd p{m_Fd, POLLIN, 0};
                if (poll(&p, 1, 20) <= 0) continue;
                int c = accept(m_Fd, nullptr, nullptr);
                if (c < 0) continue;
                ++m_Connections;
                char buf[2048];
                [[maybe_unused]] ssize_t n = recv(c, buf, sizeof buf, 0);
                // MSG_NOSIGNAL turns a write to a client that has already hung up into an error
                // instead of a signal that would end the test process.
                [[maybe_unused]] ssize_t w = send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
                close(c);
            }
        });
    }
    ~FakeProxy() {
        // The flag and the join come before the close, because the thread still polls the
        // descriptor until it ends.
        m_Stop = true;
        m_Thread.join();
        close(m_Fd);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    int Connections() const { return m_Connections; }

private:
    int m_Fd = -1, m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Connections{0};
    std::thread m_Thread;
};

} // namespace

TEST(TimeServiceTest, ProxyVariablesNeverCarryRequestsToThisMachine) {
    FakeProxy proxy;
    const char* vars[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"};
    for (const char* v : vars) setenv(v, proxy.Url().c_str(), 1);
    // An exemption inherited from the environment would keep requests off the proxy for the wrong
    // reason.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");

    timed::Options plain;
    plain.plain = true;
    RunningService direct(plain);
    CertPair cert = MakeCert("good");
    timed::Options tls;
    tls.certFile = cert.cert;
    tls.keyFile = cert.key;
    RunningService secure(tls);
    auto key = VLEncrypt::ToBytes(timed::DEFAULT_CIPHER_KEY);
    for (const std::string& url :
         {Url(direct.Port(), "http"), "http://localhost:" + std::to_string(direct.Port()) + timed::TIME_PATH,
          Url(secure.Port())}) {
        auto r = Fetch(url, cert.cert);
        ASSERT_TRUE(r->Result().ok) << url << ": " << r->Result().error;
        auto text = VLEncrypt::DecryptToString(r->Result().body, key);
        ASSERT_TRUE(text.has_value());
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_NE(text->rfind("9999", 0), 0u) << url << " was answered by the proxy";
    }
    EXPECT_EQ(proxy.Connections(), 0);
    EXPECT_EQ(direct.Service().Stats().requests + secure.Service().Stats().requests, 3u);

    // A remote https service may still be reached through the proxy (it tunnels; TLS is checked end to end).
    EXPECT_FALSE(Fetch("https://time.example.org/webserver/owlgrove/time.php", "")->Result().ok);
    // The one connection is the remote request; the proxy answers it in plain bytes, so no TLS
    // session comes about and the fetch fails.
    EXPECT_EQ(proxy.Connections(), 1);
    // Later tests in the same process would otherwise inherit the proxy settings.
    for (const char* v : vars) unsetenv(v);
}
