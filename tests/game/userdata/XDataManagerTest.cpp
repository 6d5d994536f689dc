/*
 * Drives the player-data system on a temporary folder and reads the encrypted files back to see
 * what really reached the disk. StartData runs start-up; a change then only marks its record dirty
 * until a frame's save check, a pause, a quit or FlushAll hands it to the writer. The writer works
 * on its own thread, so a test calls Flush, or FlushAll, before it looks at a file. A restart is
 * played as FlushAll, Clean and StartData on the same folder, and damage to the files is done
 * between Clean and the next StartData. Hooks, settings and failing file systems are put in place
 * before the start-up or write they should affect.
 */
#include "UserDataFixture.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "framework/director/VLDirector.h"
#include "framework/event/VLEventManager.h"
#include "framework/save/FailingFileSystem.h"
#include "framework/save/VLDataFolderLock.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRandomDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataFactroy.h"

namespace {
const std::vector<std::string> SAVES = {"XMainData.vl", "XRDData.vl", "XRoomData.vl", "XTaskData.vl"};

// Tests for presence only, so other files in the folder, such as the lock file or backups, do not
// make it fail.
bool HasAll(const TempDir& dir, const std::vector<std::string>& names) {
    auto have = dir.Names();
    for (const auto& n : names) {
        if (std::find(have.begin(), have.end(), n) == have.end()) return false;
    }
    return true;
}
} // namespace

class XDataManagerTest : public UserDataFixture {};

// The hooks are set before StartData because the default records are built from them during
// start-up.
TEST_F(XDataManagerTest, FirstStartCreatesAllFourSavesWithTheDefaults) {
    bool randomWrittenDuringInit = false;
    XUserDataHooks::DeviceID = [] { return "device-7"; };
    XUserDataHooks::ServerNow = [] { return 63900000000LL + 3600 * 5 + 17; };
    XUserDataHooks::DrawMarketMaterial = [] { return 9001; };
    // Looks for the file from inside start-up, before any Flush. It can only be there if the
    // random record does not wait for a later save check.
    XUserDataHooks::StartRuleManagers = [&] { randomWrittenDuringInit = VLSaveData::SP()->isExists("XRDData.vl"); };
    StartData();
    EXPECT_TRUE(randomWrittenDuringInit) << "the random record is written before Init returns";
    ASSERT_TRUE(Flush());
    EXPECT_TRUE(HasAll(m_Dir, SAVES));

    auto main = ReadRecord<XMainPo>("XMainData.vl");
    EXPECT_EQ(main.UUID(), "device-7");
    // Hour24 is the start of the server's day. 63900000000 % 86400 is 28800, which gives
    // 63899971200; the hook's extra 5 h 17 s brings the remainder to 46817, still below 86400, so
    // the same day start is expected.
    EXPECT_EQ(main.Hour24(), 63900000000LL - 63900000000LL % 86400);
    EXPECT_EQ(main.Hour24() % 86400, 0);
    // An ASSERT rather than an EXPECT, as for the materials below: a wrong size ends the test
    // before elements are used.
    ASSERT_EQ(main.MarketSlots().size(), 2u);
    for (const auto& s : main.MarketSlots()) {
        EXPECT_EQ(s->MaterialID(), 9001);
        EXPECT_EQ(s->CoolingTime(), -1);
        EXPECT_EQ(s->BuyCount(), 0);
    }
    ASSERT_EQ(main.Materials().size(), 3u);
    EXPECT_EQ(main.Materials()[0]->MaterialID(), 9003);
    EXPECT_EQ(main.Materials()[1]->MaterialID(), 9007);
    EXPECT_EQ(main.Materials()[2]->MaterialID(), 9107);
    for (const auto& m : main.Materials()) EXPECT_EQ(m->Quantity(), 1);
    EXPECT_FALSE(main.Sound());
    EXPECT_EQ(main.Gold(), 0);

    auto room = ReadRecord<XRoomPo>("XRoomData.vl");
    EXPECT_EQ(room.Furnitures().size(), 29u);
    // Slots are keyed by the decimal text of their type, and the starting furniture id is the type
    // times 1000.
    for (int32_t type : XUserDataFactroy::FURNITURE_SLOT_TYPES) {
        ASSERT_EQ(room.Furnitures().count(std::to_string(type)), 1u) << type;
        EXPECT_EQ(room.Furnitures().at(std::to_string(type))->FurnitureID(), type * 1000);
        EXPECT_EQ(room.Furnitures().at(std::to_string(type))->Gold(), 0);
    }
    // Written out as a literal so that one slot is checked without the type table: 20301 * 1000 =
    // 20301000.
    EXPECT_EQ(room.Furnitures().at("20301")->FurnitureID(), 20301000);
    EXPECT_TRUE(room.Monsters().empty());
    EXPECT_EQ(ReadRecord<XTaskPo>("XTaskData.vl").UUID(), "device-7");
    EXPECT_EQ(ReadRecord<XRandomPo>("XRDData.vl").UUID(), "device-7");
}

TEST_F(XDataManagerTest, SecondStartLoadsWhatTheFirstSaved) {
    StartData();
    XMainDataMgr::MainUD()->CalculateGold(1234);
    XRoomDataMgr::RoomUD()->FurnitureAddGold(10101, 55);
    // FlushAll hands over the dirty records and reports whether the writes succeeded, so the files
    // are complete before Clean ends the first run.
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    std::string device = XDataManager::DeviceID;
    // A plain auto makes an object of its own, which can still be compared after Clean and the
    // second start.
    auto random = XRandomDataMgr::SP()->RandomPo();
    Clean();

    StartData();
    EXPECT_EQ(XDataManager::DeviceID, device) << "the local device id is kept in the data folder";
    EXPECT_EQ(XMainDataMgr::MainUD()->Gold(), 1234);
    EXPECT_EQ(XRoomDataMgr::RoomUD()->GetFurniturePo(10101)->Gold(), 55);
    EXPECT_TRUE(XRandomDataMgr::SP()->RandomPo() == random);
    // Loading must not count as a change, or every start would write the save again without need.
    EXPECT_FALSE(XMainDataMgr::MainUD()->IsDirty());
    // Each good load refreshes the last good copy, on the writer thread.
    ASSERT_TRUE(Flush());
    EXPECT_TRUE(HasAll(m_Dir, {"XMainData.vl.bak", "XRoomData.vl.bak", "XTaskData.vl.bak", "XRDData.vl.bak"}));
}

// Events go out once per change and carry the new total, not the amount: 0 + 100 = 100, then 100 -
// 30 = 70. Saving goes by the dirty flag, so both changes end up in one write.
TEST_F(XDataManagerTest, TwoChangesInOneFrameGiveOneWriteAndTwoEvents) {
    std::vector<std::pair<XEvent, int64_t>> golds;
    Listen(XEvent::CB_Gold, golds);
    StartData();
    ASSERT_TRUE(Flush());
    // Read after the Flush, so the writes of start-up are already in the count and cannot be taken
    // for the one tested here.
    auto before = XDataManager::SP()->Writer()->WrittenCount();
    XMainDataMgr::MainUD()->CalculateGold(100);
    XMainDataMgr::MainUD()->CalculateGold(-30);
    Frame(1.0f / 60);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(golds, (std::vector<std::pair<XEvent, int64_t>>{{XEvent::CB_Gold, 100}, {XEvent::CB_Gold, 70}}));
    EXPECT_EQ(XDataManager::SP()->Writer()->WrittenCount(), before + 1);
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), 70);
    // Nothing dirty: further frames write nothing.
    Frame(1.0f / 60);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(XDataManager::SP()->Writer()->WrittenCount(), before + 1);
}

// Two frames of 0.05 s add up to the 0.1 s interval. After the first the record must still be
// dirty and unwritten; the second brings the check that writes it.
TEST_F(XDataManagerTest, RoomSaveCheckRunsOnItsTenthOfASecondTimer) {
    StartData();
    ASSERT_TRUE(Flush());
    auto before = XDataManager::SP()->Writer()->WrittenCount();
    XRoomDataMgr::RoomUD()->FurnitureAddGold(10102, 5);
    Frame(0.05f);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(XDataManager::SP()->Writer()->WrittenCount(), before);
    EXPECT_TRUE(XRoomDataMgr::RoomUD()->IsDirty());
    Frame(0.05f);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(XDataManager::SP()->Writer()->WrittenCount(), before + 1);
    EXPECT_EQ(ReadRecord<XRoomPo>("XRoomData.vl").Furnitures().at("10102")->Gold(), 5);
}

// Takes three ways out of the running game in turn: the director's background event, the
// application's pause and a requested quit. Frame is never called, so no ordinary save check can
// do the work for them.
TEST_F(XDataManagerTest, PendingChangesReachTheDiskOnBackgroundAndQuit) {
    StartData();
    XMainDataMgr::MainUD()->CalculateGold(2);
    VLEventManager::SP()->ExecuteEvent(VLDirector::Application_EnterBackground, VLArgs());
    // Handed to the writer at once (no frame runs a save check here); the main thread does not
    // wait for the disk, the test does.
    ASSERT_TRUE(Flush());
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), 2) << "the director's background tag flushes";
    XMainDataMgr::MainUD()->CalculateGold(-2);
    XMainDataMgr::MainUD()->CalculateGold(5);
    XRoomDataMgr::RoomUD()->FurnitureAddGold(10101, 9); // no frame ran: both only dirty
    eng::Application::Get().NotifyPause(true);
    ASSERT_TRUE(Flush());
    // 2 - 2 + 5 = 5: the flush writes the value at the time of the pause.
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), 5);
    EXPECT_EQ(ReadRecord<XRoomPo>("XRoomData.vl").Furnitures().at("10101")->Gold(), 9);

    XMainDataMgr::MainUD()->CalculateGold(6);
    eng::Application::Options o;
    o.maxFrames = 0;
    eng::Application::Get().Configure(o);
    // The quit has to be requested before Run, which would otherwise have no request to act on.
    eng::Application::Get().RequestQuit(0); // the path SIGTERM and SIGINT take as well
    eng::Application::Get().Run();
    // There is no Flush between Run and this read, so the quit path itself must wait for the disk.
    // 5 + 6 = 11.
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), 11);
}

// Covers both kinds of bad save in one start: a main record that cannot be decrypted but has a
// backup, and a room record that decrypts but has the wrong shape and no backup.
TEST_F(XDataManagerTest, CorruptSaveIsKeptAsideAndTheBackupUsed) {
    CaptureErrors();
    StartData();
    XMainDataMgr::MainUD()->CalculateGold(777);
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    Clean();
    StartData(); // a good load: the backups now hold gold 777
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    Clean();

    auto bytes = m_Dir.ReadBytes("XMainData.vl");
    bytes.resize(bytes.size() - 4); // cut short, as an old in-place write could leave it
    m_Dir.WriteBytes("XMainData.vl", bytes);
    // Encrypted with the right key and valid as JSON, but "furnitures" is an array where the
    // record holds a map. This gets past decryption and fails only when the record is read.
    m_Dir.WriteBytes("XRoomData.vl", VLEncrypt::Encrypt("{\"furnitures\":[1]}", XSaveSettings::DEFAULT_SAVE_KEY));
    std::remove(m_Dir.File("XRoomData.vl.bak").c_str());
    std::vector<std::pair<std::string, bool>> told;
    // Collects each report in order; the flag tells whether a backup took the place of the bad
    // file.
    XUserDataHooks::SaveProblem = [&](const std::string& f, bool restored) { told.emplace_back(f, restored); };
    StartData();
    ASSERT_TRUE(Flush());

    EXPECT_EQ(XMainDataMgr::MainUD()->Gold(), 777) << "restored from the last good copy";
    EXPECT_EQ(XRoomDataMgr::RoomUD()->Furnitures().size(), 29u) << "no backup: the room starts anew";
    EXPECT_EQ(told, (std::vector<std::pair<std::string, bool>>{{"XMainData.vl", true}, {"XRoomData.vl", false}}));
    int corrupt = 0;
    for (const auto& n : m_Dir.Names()) {
        // rfind with position 0 matches only at the start of the name, so this is a prefix test;
        // what follows the prefix varies and is not checked.
        if (n.rfind("XMainData.vl.corrupt-", 0) == 0) {
            EXPECT_EQ(m_Dir.ReadBytes(n), bytes) << "the unreadable file is kept untouched";
            ++corrupt;
        }
        if (n.rfind("XRoomData.vl.corrupt-", 0) == 0) ++corrupt;
    }
    EXPECT_EQ(corrupt, 2);
    EXPECT_TRUE(Logged(m_Dir.File("XMainData.vl")));
    EXPECT_TRUE(Logged("does not decrypt"));
    EXPECT_TRUE(Logged("not a valid record"));
    // The main file is whole again.
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), 777);
}

// A read error says nothing about the content of the file. Start-up therefore must not treat it
// like a corrupt save: no moving aside, no backup, no fresh record, just an exception naming the
// file and the system's reason.
TEST_F(XDataManagerTest, SaveTheDiskWillNotReadStopsStartUpAndStaysUntouched) {
    StartData();
    XMainDataMgr::MainUD()->CalculateGold(3);
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    Clean();
    auto before = m_Dir.ReadBytes("XMainData.vl");
    FailingFileSystem fs;
    fs.FailAt(FailingFileSystem::Step::Read, EACCES);
    VLSaveData::SP()->SetFileSystem(&fs);
    try {
        StartData();
        FAIL() << "start-up must stop";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("XMainData.vl"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Permission denied"), std::string::npos) << e.what();
    }
    // fs lives on this test's stack, so the save layer must let go of its address before the test
    // returns.
    VLSaveData::SP()->SetFileSystem(nullptr);
    EXPECT_EQ(m_Dir.ReadBytes("XMainData.vl"), before);
    for (const auto& n : m_Dir.Names()) EXPECT_EQ(n.find(".corrupt-"), std::string::npos) << n;
}

TEST_F(XDataManagerTest, LeftoverTemporariesAreRemovedAtStart) {
    m_Dir.WriteBytes("XMainData.vl.tmp", {1, 2, 3, 4});
    StartData();
    ASSERT_TRUE(Flush());
    // Names are listed after the Flush, so a temporary file of a write still under way is not
    // mistaken for the leftover one.
    for (const auto& n : m_Dir.Names()) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

TEST_F(XDataManagerTest, SecondProcessOnTheSameFolderIsRefused) {
    // An flock lock belongs to the opened file, not to the process, so a second open within this
    // process conflicts as well.
    VLDataFolderLock other; // another process's lock looks the same to flock
    ASSERT_TRUE(other.Acquire(m_Dir.Str()));
    try {
        StartData();
        FAIL() << "Init must refuse a folder in use";
    } catch (const XDataFolderInUse& e) {
        EXPECT_NE(std::string(e.what()).find("in use by another Monster School process"), std::string::npos);
    }
    EXPECT_FALSE(VLSaveData::SP()->IsInitialised()) << "nothing was read or written";
    // Finding nothing but the lock file shows that the lock is tried before any save is created.
    EXPECT_EQ(m_Dir.Names(), std::vector<std::string>{".lock"});
}

TEST_F(XDataManagerTest, FailedWritesKeepTheOldSaveAndTheRecordAndAreRetried) {
    CaptureErrors();
    StartData();
    XMainDataMgr::MainUD()->CalculateGold(10);
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    FailingFileSystem fs;
    VLSaveData::SP()->SetFileSystem(&fs);
    // A full disk and an I/O error must end the same way. Each round adds 1 to the gold in memory,
    // 10 to 11 to 12, while the file stays at 10.
    for (int err : {ENOSPC, EIO}) {
        fs.FailAt(FailingFileSystem::Step::Write, err);
        XMainDataMgr::MainUD()->CalculateGold(1);
        EXPECT_FALSE(XDataManager::SP()->FlushAll());
        EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), 10) << "the old save is intact";
        for (const auto& n : m_Dir.Names()) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
    }
    EXPECT_TRUE(Logged("saving XMainData.vl failed"));
    EXPECT_EQ(XMainDataMgr::MainUD()->Gold(), 12) << "the record in memory is never lost";
    fs.Heal();
    XRoomDataMgr::RoomUD()->FurnitureAddGold(10101, 1); // the next change of any record
    // 0.1 s is the room record's save interval, so this frame hands the room over. The main record
    // has not changed since its last failure, yet its 12 must reach the disk too.
    Frame(0.1f);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), 12);
    VLSaveData::SP()->SetFileSystem(nullptr);
}

TEST_F(XDataManagerTest, SaveKeyComesFromTheSettings) {
    eng::Settings::Set(XSaveSettings::SAVE_KEY, "another-key-0001");
    StartData();
    ASSERT_TRUE(Flush());
    // A wrong key has to give no value at all instead of unreadable text, because loading relies
    // on that to recognise a bad file.
    EXPECT_FALSE(
        VLEncrypt::DecryptToString(m_Dir.ReadBytes("XMainData.vl"), XSaveSettings::DEFAULT_SAVE_KEY).has_value());
    EXPECT_TRUE(VLEncrypt::DecryptToString(m_Dir.ReadBytes("XMainData.vl"), "another-key-0001").has_value());
}

// Only events that have a row in the command table can be provided; a callback event such as
// CB_Gold is refused with an exception. Handlers are provided before StartData because start-up
// does the binding.
TEST_F(XDataManagerTest, CommandsPlugIntoTheTableAndAreBoundDuringInit) {
    static int calls = 0;
    // A static keeps its value if the test is repeated in one process, so it is set back here.
    // Being static also lets the lambda use it without a capture.
    calls = 0;
    XEventManager::Init(XEvent::MaxNum);
    XCommandTable::Provide(XEvent::UD_Gold, [](const VLArgs&) { ++calls; });
    EXPECT_THROW(XCommandTable::Provide(XEvent::CB_Gold, [](const VLArgs&) {}), std::invalid_argument);
    StartData();
    XEventManager::SendEvent(XEvent::UD_Gold, VLArgs::Of(int64_t{5}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(XEventManager::HandlerCount(XEvent::UD_Gold), 1u);
    EXPECT_EQ(XEventManager::HandlerCount(XEvent::UD_MarketBuy), 0u) << "only provided commands are bound";
    // The table keeps its 28 rows however few of them have a handler.
    EXPECT_EQ(XCommandTable::Rows().size(), 28u);
}

TEST_F(XDataManagerTest, SecondGameProcessSaysSoAndExits) {
    const std::string exe = std::string(MS_BINARY_DIR) + "/monsterschool";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "the game is not built";
    std::string error;
    // This test process plays the first game by holding the lock, which is why the message below
    // must contain its own pid.
    ASSERT_TRUE(XDataManager::SP()->AcquireDataFolder(m_Dir.Str(), error)) << error; // the first game
    // popen passes on standard output only, so standard error is joined to it to catch the message
    // wherever it is printed. The quotes keep the folder path one argument for the shell.
    std::string cmd = exe + " --headless --frames 1 --data-dir '" + m_Dir.Str() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // pclose gives a wait status, not the plain exit code, hence the macros below.
    int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(out.find("in use by another Monster School process (pid " + std::to_string(getpid()) + ")"),
              std::string::npos)
        << out;
}

// A missing file with a backup beside it is a loss, not a first start. Two starts are needed
// first, because the backup is made from a save that loaded well, not when the save is written.
TEST_F(XDataManagerTest, MissingSaveWithABackupIsRestoredNotStartedAnew) {
    StartData();
    XMainDataMgr::MainUD()->CalculateGold(41);
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    Clean();
    StartData(); // refreshes the backup
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    Clean();
    std::remove(m_Dir.File("XMainData.vl").c_str());
    StartData();
    EXPECT_EQ(XMainDataMgr::MainUD()->Gold(), 41);
    ASSERT_TRUE(Flush());
    // Restoring must also put the main file back on disk, not just fill the record in memory.
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), 41);
}
