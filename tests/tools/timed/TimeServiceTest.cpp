#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/net/HttpRequest.h"
#include "framework/save/VLEncrypt.h"
#include "support/TimedFixture.h"

using namespace timedtest;

namespace {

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

std::string Url(int port, const std::string& scheme = "https", const std::string& path = timed::TIME_PATH) {
    return scheme + "://127.0.0.1:" + std::to_string(port) + path;
}

} // namespace

TEST(TimeServiceTest, DateTimeTextIsUnpaddedLocalTime) {
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(timed::DateTimeText(1580515199), "2020-1-31-23-59-59");
    EXPECT_EQ(timed::DateTimeText(946684800), "2000-1-1-0-0-0");
}

TEST(TimeServiceTest, RefusesPlainOffLoopbackAndHttpsWithoutCertificate) {
    timed::Options o;
    o.plain = true;
    o.host = "0.0.0.0";
    EXPECT_NE(timed::Validate(o), "");
    o.host = "192.168.1.5";
    EXPECT_NE(timed::Validate(o), "");
    o.host = "127.0.0.1";
    EXPECT_EQ(timed::Validate(o), "");
    o.host = "::1";
    EXPECT_EQ(timed::Validate(o), "");
    o.plain = false;
    EXPECT_NE(timed::Validate(o), ""); // no --cert/--key
    o.certFile = "/nonexistent/cert.pem";
    o.keyFile = "/nonexistent/key.pem";
    EXPECT_NE(timed::Validate(o), "");
}

TEST(TimeServiceTest, ExecutableRefusesPlainOnAnyAddress) {
    std::string cmd = std::string("'") + TIMED_EXE + "' --plain --listen 0.0.0.0:0 >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(TimeServiceTest, AnswersEncryptedDateTimeOverHttpsAndLogsEachRequest) {
    CertPair cert = MakeCert("good");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    o.now = [] { return std::time_t(1580515199); };
    setenv("TZ", "UTC", 1);
    tzset();
    RunningService svc(o);
    auto r = Fetch(Url(svc.Port()), cert.cert);
    ASSERT_TRUE(r->Result().ok) << r->Result().error;
    EXPECT_EQ(r->Result().status, 200);
    auto text = VLEncrypt::DecryptToString(r->Result().body, VLEncrypt::ToBytes(timed::DEFAULT_CIPHER_KEY));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "2020-1-31-23-59-59");

    auto missing = Fetch(Url(svc.Port(), "https", "/other"), cert.cert);
    EXPECT_FALSE(missing->Result().ok);
    EXPECT_EQ(missing->Result().status, 404);

    auto lines = svc.Lines();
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
    EXPECT_TRUE(small->Result().body.empty());
}

TEST(TimeServiceTest, ClientRefusesPlainHttpToOtherHostsWithoutConnecting) {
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
