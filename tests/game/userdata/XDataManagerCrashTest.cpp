// Kills a child process that keeps changing and saving player data with SIGKILL at random
// moments, again and again on the same data folder, and checks after every kill that each save
// file still decrypts, parses and holds one of the snapshots the child handed to the writer.
#include "UserDataFixture.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/FrameStages.h"
#include "engine/core/Random.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"

namespace {

constexpr int KILLS = 200;

// Written by the child, read by the parent after the kill.
struct Progress {
    std::atomic<int64_t> handedGold;     // the newest main-record gold handed to the writer
    std::atomic<int64_t> handedRoomGold; // the newest room-record gold on desk 10101
    std::atomic<int32_t> started;        // the child finished start-up at least once
};

[[noreturn]] void RunChild(const std::string& dir, Progress* progress, uint32_t seed) {
    int code = 0;
    try {
        XDataManager::SP()->Init(nullptr, dir);
        auto* main = XMainDataMgr::MainUD();
        auto* room = XRoomDataMgr::RoomUD();
        // Whatever start-up wrote so far is also a handed snapshot.
        progress->handedGold.store(main->Gold());
        progress->handedRoomGold.store(room->GetFurniturePo(10101)->Gold());
        progress->started.store(1);
        eng::Random random(static_cast<int32_t>(seed));
        for (;;) {
            main->CalculateGold(1);
            room->FurnitureAddGold(10101, 2);
            // Published before the hand-over: whatever reaches the disk is at most this.
            progress->handedGold.store(main->Gold());
            progress->handedRoomGold.store(room->GetFurniturePo(10101)->Gold());
            XMainDataMgr::SP()->SaveCheck(0);
            XRoomDataMgr::SP()->SaveCheck(0);
            std::this_thread::sleep_for(std::chrono::microseconds(random.Range(20, 400)));
        }
    } catch (const std::exception& e) {
        std::cerr << "crash-test child failed: " << e.what() << "\n";
        code = 3;
    }
    _exit(code);
}

// The record as JSON without the member that changes, to show the rest is one consistent snapshot.
nlohmann::json Without(const std::string& text, const char* member) {
    auto j = nlohmann::json::parse(text);
    j.erase(member);
    return j;
}

} // namespace

class XDataManagerCrashTest : public UserDataFixture {};

TEST_F(XDataManagerCrashTest, SavesSurviveSigkillAtAnyMoment) {
    auto* progress = static_cast<Progress*>(
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(progress, MAP_FAILED);
    new (progress) Progress{};
    XUserDataHooks::DeviceID = [] { return "crash-test"; };
    XUserDataHooks::ServerNow = [] { return 63900000000LL; };

    eng::Random random(eng::Random::CryptoSeed());
    int64_t lastGold = 0, lastRoomGold = 0;
    int killedInStartUp = 0, leftoverTemps = 0, missingBeforeFirstRun = 0;
    nlohmann::json mainRest, roomRest;
    auto begin = std::chrono::steady_clock::now();
    for (int kill = 0; kill < KILLS; ++kill) {
        progress->started.store(0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) RunChild(m_Dir.Str(), progress, random.NextUInt());
        if (random.Range(0, 10) < 3) {
            // Anywhere in start-up: loading, recovery, backups, first-run writes.
            std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 15000)));
        } else {
            // While it changes and saves (start-up is slow under the sanitizers, so wait for it).
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!progress->started.load() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000)));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with " << WEXITSTATUS(status);
        if (!progress->started.load()) ++killedInStartUp;

        bool allPresent = true;
        for (const auto& name : m_Dir.Names()) {
            ASSERT_EQ(name.find(".corrupt-"), std::string::npos) << "a torn save was found at kill " << kill;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) ++leftoverTemps;
        }
        for (std::string base : {"XMainData.vl", "XRoomData.vl", "XTaskData.vl", "XRDData.vl"}) {
            for (const std::string& name : {base, base + ".bak"}) {
                if (!std::filesystem::exists(m_Dir.File(name))) {
                    if (name == base) allPresent = false;
                    continue;
                }
                auto text = VLEncrypt::DecryptToString(m_Dir.ReadBytes(name), XSaveSettings::DEFAULT_SAVE_KEY);
                ASSERT_TRUE(text.has_value()) << name << " does not decrypt after kill " << kill;
                std::string error;
                bool parsed = false;
                if (base == "XMainData.vl") {
                    XMainPo po;
                    parsed = XUserDataJson::FromText(*text, po, error);
                    if (parsed && name == base) {
                        EXPECT_GE(po.Gold(), lastGold) << "an older snapshot replaced a newer one at kill " << kill;
                        EXPECT_LE(po.Gold(), progress->handedGold.load()) << "never handed, at kill " << kill;
                        lastGold = po.Gold();
                        if (mainRest.is_null()) mainRest = Without(*text, "gold");
                        EXPECT_EQ(Without(*text, "gold"), mainRest) << "kill " << kill;
                    }
                } else if (base == "XRoomData.vl") {
                    XRoomPo po;
                    parsed = XUserDataJson::FromText(*text, po, error);
                    if (parsed && name == base) {
                        int64_t g = po.Furnitures().at("10101")->Gold();
                        EXPECT_GE(g, lastRoomGold) << "kill " << kill;
                        EXPECT_LE(g, progress->handedRoomGold.load()) << "kill " << kill;
                        lastRoomGold = g;
                        auto rest = nlohmann::json::parse(*text);
                        rest["furnitures"].erase("10101");
                        if (roomRest.is_null()) roomRest = rest;
                        EXPECT_EQ(rest, roomRest) << "kill " << kill;
                    }
                } else if (base == "XTaskData.vl") {
                    XTaskPo po;
                    parsed = XUserDataJson::FromText(*text, po, error);
                } else {
                    XRandomPo po;
                    parsed = XUserDataJson::FromText(*text, po, error);
                }
                ASSERT_TRUE(parsed) << name << " does not parse after kill " << kill << ": " << error;
            }
        }
        if (!allPresent) {
            // Only a kill before the very first start-up finished may leave saves unwritten.
            ASSERT_EQ(lastGold, 0) << "a save disappeared at kill " << kill;
            ++missingBeforeFirstRun;
        }
        if (HasFailure()) break;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::cout << fmt::format(
        "[ crash    ] {} SIGKILLs in {:.2f} s: {} during start-up, {} leftover temporary "
        "files seen, {} kills before the first saves existed; main gold reached {}, room gold {}\n",
        KILLS, seconds, killedInStartUp, leftoverTemps, missingBeforeFirstRun, lastGold, lastRoomGold);
    EXPECT_GT(lastGold, 0) << "the children never got to save anything";
    munmap(progress, sizeof(Progress));
}

TEST_F(XDataManagerCrashTest, SigtermWritesTheLastChangeBeforeExit) {
    auto* handed = static_cast<std::atomic<int64_t>*>(
        mmap(nullptr, sizeof(std::atomic<int64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(handed, MAP_FAILED);
    new (handed) std::atomic<int64_t>(-1);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int code = 0;
        try {
            auto& app = eng::Application::Get();
            eng::Application::Options o;
            o.fixedDt = 1.0f / 60;
            o.targetFps = 0;
            app.Configure(o);
            app.InstallSignalHandlers();
            XDataManager::SP()->Init(nullptr, m_Dir.Str());
            // The director's main loop stands in as a stage handler: the scheduler runs the save checks.
            eng::FrameStages::Add(eng::FrameStage::Animation, [](float dt) { VLSchedule::SP()->Update(dt); });
            // Changed after the frame's save check: only the flush at quit can save the last one.
            eng::FrameStages::Add(eng::FrameStage::Render, [&](float) {
                XMainDataMgr::MainUD()->CalculateGold(1);
                handed->store(XMainDataMgr::MainUD()->Gold());
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            });
            code = app.Run();
        } catch (const std::exception& e) {
            std::cerr << "signal-test child failed: " << e.what() << "\n";
            code = 3;
        }
        _exit(code);
    }
    while (handed->load() < 50) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), handed->load());
    munmap(handed, sizeof(std::atomic<int64_t>));
}
