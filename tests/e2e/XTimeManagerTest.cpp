/*
 * Checks how the game obtains its clock, from calendar arithmetic and decrypting the answer's body
 * to the window of believable dates and whole requests over HTTP. Most request tests start a local
 * time service with its own certificate, and the fixture's Request stores the URL and CA as
 * settings, runs the GetTime routine to its end and turns the callback into a number. Settings,
 * frame time and server time are shared by the whole process, so the fixture resets them before
 * each test. The data folder matters too, because the newest time found in the saves moves the
 * upper limit of what is accepted.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <ctime>
#include <optional>

#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "framework/save/TempDir.h"
#include "framework/save/VLEncrypt.h"
#include "framework/save/VLSaveData.h"
#include "game/config/GameSettings.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XUserDataFactroy.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataJson.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/time/XSavedTimes.h"
#include "game/userdata/time/XTimeManager.h"
#include "support/TimedFixture.h"

using namespace timedtest;

namespace {

const int64_t T_2020_01_31_235959 = 63716111999; // seconds from 0001-01-01 00:00:00

// The game seconds of a Unix time as the service writes it (the tests run with TZ=UTC).
int64_t GameSeconds(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: 1580515199 gives tm_year 120 and tm_mon 0,
    // which become 2020 and 1. The result is dereferenced unchecked because gmtime_r yields a real
    // date here.
    return *XTimeManager::CalendarSeconds(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                          tm.tm_sec);
}

// Encrypts with the key that the tests hand to ParseBody, so a refusal of such a body comes from
// its text and not from the decryption.
std::vector<uint8_t> Cipher(const std::string& text) {
    return VLEncrypt::Encrypt(VLEncrypt::ToBytes(text), XDefine::Key());
}

class XTimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Settings::Clear();
        eng::Time::Reset();
        // Starting from 0 lets a test prove that a refused answer left the clock alone.
        XTimeManager::SetServerTime(0);
        // No test reads the saves of whoever runs it.
        eng::Settings::Set(GameSettings::DATA_DIR, m_Empty.Str());
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the TZ value just set.
        tzset();
    }
    void TearDown() override { eng::Settings::Clear(); }
    TempDir m_Empty;

    // Runs GetTime once and reports what its callback said (or -1 when it never called it).
    int Request(const std::string& url, const std::string& ca) {
        eng::Settings::Set(XDefine::TIME_URL_SETTING, url);
        eng::Settings::Set(XDefine::TIME_CA_SETTING, ca);
        // Stays -1 if the callback never runs, which keeps a silent end apart from a reported
        // failure (0).
        int answer = -1;
        eng::Routine r = XTimeManager::GetTime([&](bool ok) { answer = ok ? 1 : 0; });
        // The callback writes to the local `answer` by reference, so the routine has to finish
        // before this function returns.
        RunToEnd(r);
        return answer;
    }
};

} // namespace

// Pins the zero point at the first second of year 1 and the refusal of dates that do not exist: 29
// February passes in 2024 but not in 2023, and month 13 and hour 24 give no value.
TEST_F(XTimeManagerTest, CalendarSecondsCountFromYearOne) {
    EXPECT_EQ(XTimeManager::CalendarSeconds(1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(XTimeManager::CalendarSeconds(2020, 1, 31, 23, 59, 59), T_2020_01_31_235959);
    EXPECT_EQ(XTimeManager::CalendarSeconds(2024, 2, 29, 0, 0, 0), 63844761600);
    EXPECT_EQ(XTimeManager::CalendarSeconds(2023, 2, 29, 0, 0, 0), std::nullopt);
    EXPECT_EQ(XTimeManager::CalendarSeconds(2020, 13, 1, 0, 0, 0), std::nullopt);
    EXPECT_EQ(XTimeManager::CalendarSeconds(2020, 1, 1, 24, 0, 0), std::nullopt);
    // A tick is 100 ns, so the count is divided by 10,000,000. The result lies 14400 s, or four
    // hours, before T_2020_01_31_235959.
    EXPECT_EQ(XTimeManager::TicksToSecond(637160975990000000), 63716097599);
}

TEST_F(XTimeManagerTest, BodyMustDecryptToSixIntegerFieldsOfARealDate) {
    EXPECT_EQ(XTimeManager::ParseBody(Cipher("2020-1-31-23-59-59"), XDefine::Key()), T_2020_01_31_235959);
    // Leading zeros are optional: "01" and "1" give the same month.
    EXPECT_EQ(XTimeManager::ParseBody(Cipher("2020-01-31-23-59-59"), XDefine::Key()), T_2020_01_31_235959);
    struct Bad {
        std::vector<uint8_t> body;
        const char* what;
    };
    std::string garbage = "this is not a cipher text at all";
    // Each row fails for one reason. "2020-1--31-23-59" still splits into six parts, so a field
    // count alone would let it through, and "2020-2-30-0-0-0" has six good integers but names no
    // real day.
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
        // ParseBody must also fill in a reason for each refusal, not just return no value.
        std::string why;
        EXPECT_EQ(XTimeManager::ParseBody(b.body, XDefine::Key(), &why), std::nullopt) << b.what;
        EXPECT_FALSE(why.empty()) << b.what;
    }
}

TEST_F(XTimeManagerTest, ArbitraryBodiesNeverCrashTheDecoder) {
    // A fixed seed repeats the same 3000 bodies on each run, so a failure can be reproduced.
    eng::Random rng(99);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> body(static_cast<size_t>(rng.Range(0, 64)));
        for (auto& b : body) b = static_cast<uint8_t>(rng.NextUInt());
        // Half the cases are real cipher texts of random short texts over the answer's alphabet.
        if (i % 2) {
            std::string text;
            // Texts are at most 23 characters long, and the dash is listed twice so that
            // separators turn up more often than any one digit.
            for (size_t k = 0; k < body.size() % 24; ++k) text.push_back("0123456789--"[rng.Range(0, 12)]);
            body = Cipher(text);
        }
        auto v = XTimeManager::ParseBody(body, XDefine::Key());
        if (v) {
            ++accepted;
            // A random text may happen to form a real date; that is fine as long as it does not
            // lie before year 1.
            EXPECT_GE(*v, 0);
        }
    }
    EXPECT_LT(accepted, 3000);
}

// The fraction is dropped: 1000 plus 2.9 s of running time reads 1002, while the stored server
// time stays 1000.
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
    const std::time_t now = std::time(nullptr);
    // The service's clock is frozen at `now`, so the expected game time is exact however long the
    // requests take.
    o.now = [now] { return now; };
    const int64_t expected = GameSeconds(now);
    // Kept outside the block so that the same port can be tried again once the service is gone.
    int port;
    {
        RunningService svc(o);
        port = svc.Port();
        std::string base = "https://127.0.0.1:" + std::to_string(port);
        EXPECT_EQ(Request(base + XDefine::TIME_PATH, cert.cert), 1);
        EXPECT_EQ(XTimeManager::ServerTime(), expected);
        EXPECT_GE(XTimeManager::CurTime(), expected);

        // Clears the time set by the good answer, so the check after the two failures can show
        // that neither wrote to the clock.
        XTimeManager::SetServerTime(0);
        EXPECT_EQ(Request(base + "/webserver/owlgrove/missing.php", cert.cert), 0) << "HTTP 404";
        // The server still presents `cert`, but the client is told to trust only `other`.
        EXPECT_EQ(Request(base + XDefine::TIME_PATH, other.cert), 0) << "untrusted certificate";
        EXPECT_EQ(XTimeManager::ServerTime(), 0);
    }
    EXPECT_EQ(Request("https://127.0.0.1:" + std::to_string(port) + XDefine::TIME_PATH, cert.cert), 0)
        << "nothing listening";
    EXPECT_EQ(Request("http://time.example.org/webserver/owlgrove/time.php", ""), 0) << "plain http off loopback";
    EXPECT_EQ(XTimeManager::ServerTime(), 0);
}

// The window opens on the build day and closes a number of years after the newest save or the
// build day, whichever is later. With a save at build + 20 years and a span of 10, the limit is
// about build + 30 years, so 25 passes and 31 does not.
TEST_F(XTimeManagerTest, AnswerWindowRunsFromTheBuildToTheSpanAfterTheNewestSave) {
    const int64_t build = XTimeManager::BuildDay();
    const int64_t year = XTimeManager::SECONDS_PER_YEAR;
    // The cases are all relative to the build day, so they mean nothing if it could not be read.
    ASSERT_GT(build, *XTimeManager::CalendarSeconds(2024, 1, 1, 0, 0, 0)) << "the build date was read";
    struct Case {
        const char* what;
        std::optional<int64_t> newestSaved;
        int years;
        int64_t answer;
        bool believed;
    };
    const Case cases[] = {
        {"the build day itself", std::nullopt, 10, build, true},
        {"before the build", std::nullopt, 10, build - 1, false},
        {"year 2020", std::nullopt, 10, *XTimeManager::CalendarSeconds(2020, 1, 31, 23, 59, 59), false},
        {"nine years on, no saves", std::nullopt, 10, build + 9 * year, true},
        {"eleven years on, no saves", std::nullopt, 10, build + 11 * year, false},
        {"year 9999", build + year, 10, *XTimeManager::CalendarSeconds(9999, 12, 31, 23, 59, 59), false},
        {"a save 20 years on lets 25 through", build + 20 * year, 10, build + 25 * year, true},
        {"but not 31", build + 20 * year, 10, build + 31 * year + 1, false},
        {"a save older than the build counts from the build", build - 100 * year, 10, build + 9 * year, true},
        {"a shorter span", build, 1, build + 2 * year, false},
        {"a span of 0 takes the newest save only", build + year, 0, build + year, true},
    };
    for (const Case& c : cases) {
        auto w = XTimeManager::AnswerWindow(c.newestSaved, c.years);
        // An empty text means that the answer is accepted; otherwise it says why not.
        std::string why = XTimeManager::CheckWindow(c.answer, w);
        EXPECT_EQ(why.empty(), c.believed) << c.what << ": " << why;
    }
    EXPECT_EQ(XTimeManager::DateText(T_2020_01_31_235959), "2020-01-31 23:59:59");
}

TEST_F(XTimeManagerTest, AbsurdAnswersAreRefusedAndTheSavesSetTheLimit) {
    TempDir dir;
    eng::Settings::Set(GameSettings::DATA_DIR, dir.Str());
    CertPair cert = MakeCert("good");
    // Atomic because the service reads it while answering and the test changes it between
    // requests. It is declared before the service so that it outlives it.
    std::atomic<std::time_t> answer{0};
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    o.now = [&] { return answer.load(); };
    RunningService svc(o);
    const std::string url = "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH;
    const std::time_t now = std::time(nullptr), year = XTimeManager::SECONDS_PER_YEAR;

    answer = 253402300799; // 9999-12-31 23:59:59 UTC
    EXPECT_EQ(Request(url, cert.cert), 0) << "year 9999";
    answer = 1580515199; // 2020, before this build
    EXPECT_EQ(Request(url, cert.cert), 0) << "before the build";
    answer = now + 15 * year;
    EXPECT_EQ(Request(url, cert.cert), 0) << "15 years on with no saves";
    EXPECT_EQ(XTimeManager::ServerTime(), 0) << "no refused answer set the clock";

    // Saves that already hold a time 12 years on (the player's service clock did move on).
    XUserDataHooks::ServerNow = [&] { return GameSeconds(now + 12 * year); };
    VLSaveData store;
    store.Init(dir.Str(), XDefine::Key());
    // Creating the record while the hook is set stamps it with the time 12 years on.
    store.WriteData(XMainUD::FILE_NAME, XUserDataJson::ToText(*XUserDataFactroy::CreateXMainPo()));
    // The hook captures locals of this test by reference, so it must not stay set after they are
    // gone.
    XUserDataHooks::ServerNow = nullptr;
    // The saved time is the start of that day, not the exact second.
    ASSERT_EQ(XSavedTimes::Newest(dir.Str(), XDefine::Key()), XUserDataFactroy::DayStart(GameSeconds(now + 12 * year)));
    EXPECT_EQ(Request(url, cert.cert), 1) << "15 years on is 3 past the newest save";
    EXPECT_EQ(XTimeManager::ServerTime(), GameSeconds(now + 15 * year));
    // With a span of 2 the limit falls about 14 years on, so the answer that has just passed at 15
    // is now refused.
    eng::Settings::Set(XTimeManager::MAX_AHEAD_YEARS_SETTING, "2");
    EXPECT_EQ(Request(url, cert.cert), 0) << "but not with a span of 2 years";
}

TEST_F(XTimeManagerTest, ClockCountsFromTheAnswerNotFromTheStart) {
    CertPair cert = MakeCert("good");
    const std::time_t now = std::time(nullptr);
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    // A slow service: the answer takes a second of real time.
    o.now = [now] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return now;
    };
    RunningService svc(o);
    // Sets up the request by hand instead of calling Request, because the test has to run frames
    // between the routine's steps.
    eng::Settings::Set(XDefine::TIME_URL_SETTING,
                       "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH);
    eng::Settings::Set(XDefine::TIME_CA_SETTING, cert.cert);
    int answered = -1;
    eng::Routine r = XTimeManager::GetTime([&](bool ok) { answered = ok ? 1 : 0; });
    // As a fixed-step run does: frames go on while the request waits, each one 0.5 s of game time.
    int frames = 0;
    // Step returns true while the request is still waiting. Each pass adds 0.5 s of game time for
    // about 2 ms of real time, so the frame clock runs far ahead during the one-second answer.
    while (r.Step(0.5f, 0.5f)) {
        eng::Time::BeginFrame(0.5f);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Ends the test if the request never finishes.
        ASSERT_LT(frames, 10000);
    }
    ASSERT_EQ(answered, 1);
    // More than 20 frames must have passed, otherwise the next check would prove little about the
    // wait.
    ASSERT_GT(eng::Time::RealtimeSinceStartup(), 10.0) << "the wait did advance the frame clock";
    EXPECT_EQ(XTimeManager::CurTime(), GameSeconds(now)) << "none of the wait is on the game clock";
    // Time after the answer does count, in whole seconds: 2.5 s adds 2.
    eng::Time::BeginFrame(2.5f);
    EXPECT_EQ(XTimeManager::CurTime(), GameSeconds(now) + 2);
}

TEST_F(XTimeManagerTest, GarbageAnswerIsAFailedRequest) {
    httplib::Server garbage;
    garbage.Get(XDefine::TIME_PATH, [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>maintenance</html>", "text/html");
    });
    // Binding before the thread starts makes the port known and lets the request connect even if
    // the listening loop is not running yet.
    int port = garbage.bind_to_any_port("127.0.0.1");
    // Has to come before the thread exists: a failed ASSERT returns at once, and destroying a
    // joinable std::thread ends the whole process.
    ASSERT_GT(port, 0);
    std::thread t([&] { garbage.listen_after_bind(); });
    EXPECT_EQ(Request("http://127.0.0.1:" + std::to_string(port) + XDefine::TIME_PATH, ""), 0);
    EXPECT_EQ(XTimeManager::ServerTime(), 0);
    // listen_after_bind blocks its thread until stop is called, so joining first would hang.
    garbage.stop();
    t.join();
}
