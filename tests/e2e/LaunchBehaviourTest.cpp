// The launch flow against the time service: the game executable started headless with a fresh
// data folder, and the in-process retry after a failed request.
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "framework/director/VLRoutineManager.h"
#include "framework/event/VLEventManager.h"
#include "framework/save/VLSaveData.h"
#include "game/config/GameSettings.h"
#include "game/event/XEventManager.h"
#include "game/launch/LaunchBehaviour.h"
#include "game/userdata/XCommandTable.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XEconomySetup.h"
#include "support/TimedFixture.h"

using namespace timedtest;

namespace {

// File names are matched literally by SavesIn, so they must equal the names the game writes, or
// every count drops.
const char* SAVES[] = {"XMainData.vl", "XRoomData.vl", "XTaskData.vl", "XRDData.vl"};

// Deletes whatever an earlier run left under this name, so a stale save can't be counted as one
// this run wrote.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir = TempRoot() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs the game headless for about three quarters of a second; returns its log.
std::string RunGame(const std::filesystem::path& dir, const std::string& url, const std::string& ca) {
    // Single quotes keep paths with spaces in one argument, so no path or URL may itself contain a
    // single quote. An empty ca drops the --time-ca option entirely instead of passing an empty
    // value.
    std::string cmd = std::string("'") + GAME_EXE + "' --headless --frames 45 --data-dir '" + dir.string() +
                      "' --time-url '" + url + "'" + (ca.empty() ? "" : " --time-ca '" + ca + "'") + " > '" +
                      (dir / "out.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code, so both macros are needed. The
    // bad-answer cases come through here too: a game without a time answer must still exit with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(dir / "out.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int SavesIn(const std::filesystem::path& dir) {
    int n = 0;
    // exists() adds 0 or 1, so the result runs from 0 to 4; out.txt in the same folder is not
    // counted.
    for (const char* f : SAVES) n += std::filesystem::exists(dir / f);
    return n;
}

} // namespace

TEST(LaunchBehaviourTest, HeadlessGameCreatesTheFourSavesOnlyWithAGoodAnswer) {
    CertPair cert = MakeCert("good");
    // Never given to the service. The "untrusted" case passes it as the CA, so the certificate the
    // service presents can't be verified against it.
    CertPair other = MakeCert("other");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    RunningService svc(o);
    std::string base = "https://127.0.0.1:" + std::to_string(svc.Port());

    auto good = FreshDir("launch-good");
    std::string log = RunGame(good, base + XDefine::TIME_PATH, cert.cert);
    EXPECT_EQ(SavesIn(good), 4) << log;
    EXPECT_NE(log.find("player data ready"), std::string::npos) << log;

    httplib::Server garbage;
    garbage.Get(XDefine::TIME_PATH,
                [](const httplib::Request&, httplib::Response& res) { res.set_content("oops", "text/plain"); });
    // Binding first makes the port known before the URLs are built; listen_after_bind then blocks,
    // which is why it gets its own thread.
    int gport = garbage.bind_to_any_port("127.0.0.1");
    std::thread gt([&] { garbage.listen_after_bind(); });
    // The cases fail at different stages: a reply that is no time, a path other than TIME_PATH, a
    // certificate signed by the wrong authority, and a port where no server is expected. Plain
    // http needs no CA, hence the empty string.
    struct Case {
        const char* name;
        std::string url, ca;
    } bad[] = {
        {"garbage", "http://127.0.0.1:" + std::to_string(gport) + XDefine::TIME_PATH, ""},
        {"http-error", base + "/webserver/owlgrove/none.php", cert.cert},
        {"untrusted", base + XDefine::TIME_PATH, other.cert},
        {"nothing", "https://127.0.0.1:1" + std::string(XDefine::TIME_PATH), cert.cert},
    };
    for (const Case& c : bad) {
        auto dir = FreshDir(std::string("launch-") + c.name);
        std::string out = RunGame(dir, c.url, c.ca);
        EXPECT_EQ(SavesIn(dir), 0) << c.name << "\n" << out;
        EXPECT_NE(out.find("no answer from the time service"), std::string::npos) << c.name << "\n" << out;
    }
    // stop() makes listen_after_bind return, so join() can finish. The thread must be joined
    // before it is destroyed, or the program terminates.
    garbage.stop();
    gt.join();
}

TEST(LaunchBehaviourTest, NetworkErrorPanelThenRetryLoadsThePlayerData) {
    // This test runs inside the test process, so state left by earlier tests is cleared by hand.
    // Settings are cleared before the defaults and the data folder are set, since clearing later
    // would drop them.
    eng::SingletonRegistry::ResetAll();
    eng::SceneManager::Reset();
    eng::Application::Get().Reset();
    eng::Settings::Clear();
    XUserDataHooks::Reset();
    XCommandTable::Reset();
    XSaveSettings::RegisterDefaults();
    eng::Time::Reset();
    LaunchBehaviour::ResetState();
    XEventManager::Init(XEvent::MaxNum);
    auto dir = FreshDir("launch-retry");
    eng::Settings::Set(GameSettings::DATA_DIR, dir.string());

    auto* host = eng::GameObject::Create("host")->AddComponent<eng::RoutineHost>();
    VLRoutineManager::Create(host);
    std::vector<int32_t> shown;
    // The address of shown is the key that RemoveAllEvent uses below. The handler holds a
    // reference to this local, so it must be removed before the test returns.
    VLEventManager::SP()->AddEvent(
        "VLUIShow",
        VLEventHandler::FromLambda([&](const std::string&, const VLArgs& a) { shown.push_back(a.GetInt(0)); }), &shown);

    // Reports a failed request directly, so no URL or server is needed yet. Comparing the whole
    // list then proves the error panel was shown exactly once and nothing else was.
    LaunchBehaviour::onTimeCompleted(false);
    EXPECT_TRUE(LaunchBehaviour::NetworkError());
    EXPECT_EQ(shown, std::vector<int32_t>{LaunchBehaviour::UI_NETWORK_ERROR});
    EXPECT_EQ(XMainDataMgr::MainUD(), nullptr);
    EXPECT_EQ(SavesIn(dir), 0);

    CertPair cert = MakeCert("good");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    RunningService svc(o);
    // The port exists only once the service runs, so the URL and CA are set here, before Retry
    // starts the new request.
    eng::Settings::Set(XDefine::TIME_URL_SETTING,
                       "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH);
    eng::Settings::Set(XDefine::TIME_CA_SETTING, cert.cert);
    LaunchBehaviour::Retry();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Frames must keep running for the answer to be handled, while the sleep gives the service and
    // the request real time. The limit is ten seconds of wall clock, not of simulated time.
    while (!LaunchBehaviour::PlayerDataReady() && std::chrono::steady_clock::now() < until) {
        eng::Application::Get().RunFrame(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(LaunchBehaviour::PlayerDataReady());
    EXPECT_FALSE(LaunchBehaviour::NetworkError());
    ASSERT_NE(XMainDataMgr::MainUD(), nullptr);
    // Only the last entry is checked, because the list still begins with the error panel from the
    // failed attempt.
    EXPECT_EQ(shown.back(), LaunchBehaviour::UI_TOAST);
    // Forces the write now, so the count of four doesn't depend on when the game would next save.
    EXPECT_TRUE(XDataManager::SP()->FlushAll());
    EXPECT_EQ(SavesIn(dir), 4);

    // The listener goes first, while its event manager still exists; the remaining resets keep
    // this test's state out of later tests in the same process.
    VLEventManager::SP()->RemoveAllEvent(&shown);
    eng::SceneManager::Reset();
    eng::SingletonRegistry::ResetAll();
    VLRoutineManager::Destroy();
    XEconomySetup::Reset();
    XUserDataHooks::Reset();
    XCommandTable::Reset();
    eng::Application::Get().Reset();
    eng::Settings::Clear();
}
