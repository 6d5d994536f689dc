#include <gtest/gtest.h>

#include <httplib.h>

#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "framework/save/VLEncrypt.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/time/XTimeManager.h"
#include "support/TimedFixture.h"

using namespace timedtest;

namespace {

const int64_t T_2020_01_31_235959 = 63716111999; // seconds from 0001-01-01 00:00:00

std::vector<uint8_t> Cipher(const std::string& text) {
    return VLEncrypt::Encrypt(VLEncrypt::ToBytes(text), XDefine::Key());
}

class XTimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Settings::Clear();
        eng::Time::Reset();
        XTimeManager::SetServerTime(0);
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override { eng::Settings::Clear(); }

    // Runs GetTime once and reports what its callback said (or -1 when it never called it).
    int Request(const std::string& url, const std::string& ca) {
        eng::Settings::Set(XDefine::TIME_URL_SETTING, url);
        eng::Settings::Set(XDefine::TIME_CA_SETTING, ca);
        int answer = -1;
        eng::Routine r = XTimeManager::GetTime([&](bool ok) { answer = ok ? 1 : 0; });
        RunToEnd(r);
        return answer;
    }
};

} // namespace

TEST_F(XTimeManagerTest, CalendarSecondsCountFromYearOne) {
    EXPECT_EQ(XTimeManager::CalendarSeconds(1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(XTimeManager::CalendarSeconds(2020, 1, 31, 23, 59, 59), T_2020_01_31_235959);
    EXPECT_EQ(XTimeManager::CalendarSeconds(2024, 2, 29, 0, 0, 0), 63844761600);
    EXPECT_EQ(XTimeManager::CalendarSeconds(2023, 2, 29, 0, 0, 0), std::nullopt);
    EXPECT_EQ(XTimeManager::CalendarSeconds(2020, 13, 1, 0, 0, 0), std::nullopt);
    EXPECT_EQ(XTimeManager::CalendarSeconds(2020, 1, 1, 24, 0, 0), std::nullopt);
    EXPECT_EQ(XTimeManager::TicksToSecond(637160975990000000), 63716097599);
}

TEST_F(XTimeManagerTest, BodyMustDecryptToSixIntegerFieldsOfARealDate) {
    EXPECT_EQ(XTimeManager::ParseBody(Cipher("2020-1-31-23-59-59"), XDefine::Key()), T_2020_01_31_235959);
    EXPECT_EQ(XTimeManager::ParseBody(Cipher("2020-01-31-23-59-59"), XDefine::Key()), T_2020_01_31_235959);
    struct Bad {
        std::vector<uint8_t> body;
        const char* what;
    };
    std::string garbage = "this is not a cipher text at all";
    Bad bad[] = {
        {{}, "empty"},
        {std::vector<uint8_t>(garbage.begin(), garbage.end()), "plain garbage"},
        {VLEncrypt::Encrypt(VLEncrypt::ToBytes("2020-1-31-23-59-59"), VLEncrypt::ToBytes("another-key-0000")),
         "wrong key"},
        {Cipher("2020-1-31-23-59"), "five fields"},
        {Cipher("2020-1-31-23-59-59-7"), "seven fields"},
        {Cipher("2020-1-31-23-59-x"), "not an integer"},
        {Cipher("2020-1--31-23-59"), "empty field"},
        {Cipher("2020-2-30-0-0-0"), "no such day"},
        {Cipher("hello"), "text"},
    };
    for (const Bad& b : bad) {
        std::string why;
        EXPECT_EQ(XTimeManager::ParseBody(b.body, XDefine::Key(), &why), std::nullopt) << b.what;
        EXPECT_FALSE(why.empty()) << b.what;
    }
}

TEST_F(XTimeManagerTest, ArbitraryBodiesNeverCrashTheDecoder) {
    eng::Random rng(99);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> body(static_cast<size_t>(rng.Range(0, 64)));
        for (auto& b : body) b = static_cast<uint8_t>(rng.NextUInt());
        // Half the cases are real cipher texts of random short texts over the answer's alphabet.
        if (i % 2) {
            std::string text;
            for (size_t k = 0; k < body.size() % 24; ++k) text.push_back("0123456789--"[rng.Range(0, 12)]);
            body = Cipher(text);
        }
        auto v = XTimeManager::ParseBody(body, XDefine::Key());
        if (v) {
            ++accepted;
            EXPECT_GE(*v, 0);
        }
    }
    EXPECT_LT(accepted, 3000);
}

TEST_F(XTimeManagerTest, CurTimeAddsWholeRunningSeconds) {
    XTimeManager::SetServerTime(1000);
    eng::Time::BeginFrame(2.9f);
    EXPECT_EQ(XTimeManager::CurTime(), 1002);
    EXPECT_EQ(XTimeManager::ServerTime(), 1000);
}

TEST_F(XTimeManagerTest, GetTimeAgainstTheRealService) {
    CertPair cert = MakeCert("good");
    CertPair other = MakeCert("other");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    o.now = [] { return std::time_t(1580515199); };
    int port;
    {
        RunningService svc(o);
        port = svc.Port();
        std::string base = "https://127.0.0.1:" + std::to_string(port);
        EXPECT_EQ(Request(base + XDefine::TIME_PATH, cert.cert), 1);
        EXPECT_EQ(XTimeManager::ServerTime(), T_2020_01_31_235959);
        EXPECT_GE(XTimeManager::CurTime(), T_2020_01_31_235959);

        XTimeManager::SetServerTime(0);
        EXPECT_EQ(Request(base + "/webserver/owlgrove/missing.php", cert.cert), 0) << "HTTP 404";
        EXPECT_EQ(Request(base + XDefine::TIME_PATH, other.cert), 0) << "untrusted certificate";
        EXPECT_EQ(XTimeManager::ServerTime(), 0);
    }
    EXPECT_EQ(Request("https://127.0.0.1:" + std::to_string(port) + XDefine::TIME_PATH, cert.cert), 0)
        << "nothing listening";
    EXPECT_EQ(Request("http://time.example.org/webserver/owlgrove/time.php", ""), 0) << "plain http off loopback";
    EXPECT_EQ(XTimeManager::ServerTime(), 0);
}

TEST_F(XTimeManagerTest, GarbageAnswerIsAFailedRequest) {
    httplib::Server garbage;
    garbage.Get(XDefine::TIME_PATH, [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>maintenance</html>", "text/html");
    });
    int port = garbage.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread t([&] { garbage.listen_after_bind(); });
    EXPECT_EQ(Request("http://127.0.0.1:" + std::to_string(port) + XDefine::TIME_PATH, ""), 0);
    EXPECT_EQ(XTimeManager::ServerTime(), 0);
    garbage.stop();
    t.join();
}
