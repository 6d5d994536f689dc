// The data folder's other files and the ways a run ends: the device id and the log are never
// written through links, a full disk leaves no empty id, the log holds every line at once, a
// failed save is told to the player and in the exit code, and a SIGTERM during start-up is kept.
#include "UserDataFixture.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "framework/save/FailingFileSystem.h"
#include "game/userdata/XMainDataMgr.h"

namespace {
const std::vector<uint8_t> VICTIM = {'k', 'e', 'e', 'p'};
}

class XSaveSafetyTest : public UserDataFixture {
protected:
    void Link(const std::string& name) {
        m_Other.WriteBytes("victim", VICTIM);
        ASSERT_EQ(::symlink(m_Other.File("victim").c_str(), m_Dir.File(name).c_str()), 0);
    }
    TempDir m_Other;
};

TEST_F(XSaveSafetyTest, DeviceIdIsNeverWrittenThroughALinkNorLeftEmptyByAFullDisk) {
    Link("device-id.tmp");
    std::string id = XDataManager::LocalDeviceID(m_Dir.Str());
    EXPECT_EQ(m_Other.ReadBytes("victim"), VICTIM);
    EXPECT_EQ(XDataManager::LocalDeviceID(m_Dir.Str()), id) << "kept and read back";

    TempDir full;
    FailingFileSystem fs;
    fs.FailAt(FailingFileSystem::Step::Write, ENOSPC);
    std::string unkept = XDataManager::LocalDeviceID(full.Str(), fs);
    EXPECT_EQ(unkept.size(), 32u) << "the run still has an id";
    EXPECT_TRUE(full.Names().empty()) << "no empty or half id file is left behind";
}

TEST_F(XSaveSafetyTest, LogHoldsEveryLineAtOnceAndNeverAppendsThroughALink) {
    const std::string log = m_Dir.File("monsterschool.log");
    eng::Log::Init(eng::Log::Level::Info, log);
    eng::Log::Info("a line before any warning");
    // Read while the game still runs, as after a SIGKILL: nothing waits in a buffer.
    auto bytes = m_Dir.ReadBytes("monsterschool.log");
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("a line before any warning"), std::string::npos);

    Link("linked.log");
    eng::Log::Init(eng::Log::Level::Info, m_Dir.File("linked.log"));
    eng::Log::Warn("must not reach the victim");
    EXPECT_EQ(m_Other.ReadBytes("victim"), VICTIM);
    eng::Log::Init(eng::Log::Level::Error);
}

TEST_F(XSaveSafetyTest, WorldWritableDataFolderIsWarnedAbout) {
    std::vector<std::string> warnings;
    int id = eng::Log::AddListener([&](eng::Log::Level l, const std::string& t) {
        if (l == eng::Log::Level::Warn) warnings.push_back(t);
    });
    ::chmod(m_Dir.Str().c_str(), 0777);
    StartData();
    eng::Log::RemoveListener(id);
    bool warned = false;
    for (const auto& w : warnings) warned = warned || w.find("writable by every user") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(XSaveSafetyTest, SaveThatCannotBeWrittenIsToldToThePlayerAndEndsTheRunWithAFailure) {
    XEventManager::Init(XEvent::MaxNum);
    std::vector<std::string> toasts;
    XEventManager::AddEvent(
        XEventManager::XEventHandler::FromLambda([&](const VLArgs& a) { toasts.push_back(a.GetString(0)); }),
        XEvent::AlertPop);
    StartData();
    ASSERT_TRUE(Flush());
    FailingFileSystem fs;
    fs.FailAt(FailingFileSystem::Step::Write, ENOSPC);
    VLSaveData::SP()->SetFileSystem(&fs);
    XMainDataMgr::MainUD()->CalculateGold(5);
    Frame(0.0f);
    EXPECT_FALSE(Flush());
    Frame(1.0f);
    Frame(1.0f);
    ASSERT_EQ(toasts.size(), 1u) << "told once, not every second";
    EXPECT_EQ(toasts[0], XDataManager::SAVE_FAILED_TEXT);

    auto& app = eng::Application::Get();
    eng::Application::Options o;
    o.headless = true;
    o.maxFrames = 1;
    o.fixedDt = 0.01f;
    app.Configure(o);
    EXPECT_EQ(app.Run(), XDataManager::EXIT_SAVE_FAILED);
    VLSaveData::SP()->SetFileSystem(nullptr);
}

TEST_F(XSaveSafetyTest, SigtermInTheFirstMomentsOfAHeadlessStartEndsItCleanly) {
    const std::string exe = std::string(MS_BINARY_DIR) + "/monsterschool";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "the game is not built";
    for (int delayMs : {0, 5, 20}) {
        std::filesystem::remove(m_Dir.File("monsterschool.log"));
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            freopen("/dev/null", "w", stderr);
            execl(exe.c_str(), exe.c_str(), "--headless", "--seconds", "30", "--data-dir", m_Dir.Str().c_str(),
                  "--time-url", "http://127.0.0.1:9/none", nullptr);
            _exit(127);
        }
        // The log file appears early in start-up, while the tables, the director and the scenes
        // are still being made: the signal lands in the middle of start-up.
        for (int i = 0; i < 5000 && !std::filesystem::exists(m_Dir.File("monsterschool.log")); ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid, SIGTERM);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << "after " << delayMs << " ms the signal was not kept (killed outright)";
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << delayMs;
        }
    }
}
