// Files in the data folder are opened as what they should be: never through a symbolic link,
// never waiting on a FIFO, never read whole when far too large, and the folder lock holds even
// when its file is removed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/SingletonRegistry.h"
#include "framework/save/TempDir.h"
#include "framework/save/VLDataFolderLock.h"
#include "framework/save/VLSaveData.h"

namespace {
// Fixed key shared by the whole fixture, so anything the store writes in a test can be read back
// by the same store.
const std::string KEY = "ReQuilbra-804263";
const std::vector<uint8_t> VICTIM = {'k', 'e', 'e', 'p', ' ', 'm', 'e'};

class VLSaveFileSafetyTest : public ::testing::Test {
protected:
    // The file to protect lives in a second folder, so its bytes can change only if something
    // follows a link out of the data folder.
    void SetUp() override {
        eng::SingletonRegistry::ResetAll();
        m_Store.Init(m_Dir.Str(), KEY);
        m_Other.WriteBytes("victim", VICTIM);
    }
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }
    // ASSERT_EQ returns from this helper only; a failed symlink marks the test as failed, but the
    // caller carries on.
    void Link(const std::string& name) {
        ASSERT_EQ(::symlink(m_Other.File("victim").c_str(), m_Dir.File(name).c_str()), 0);
    }

    TempDir m_Dir, m_Other;
    VLSaveData m_Store;
};
} // namespace

TEST_F(VLSaveFileSafetyTest, WritesNeverGoThroughALinkPlantedAtTheTemporaryName) {
    Link("XMainData.vl.tmp");
    m_Store.WriteData("XMainData.vl", "{\"gold\":1}");
    EXPECT_EQ(m_Other.ReadBytes("victim"), VICTIM);
    // Leaving the victim alone is not enough: the save itself must still succeed and read back
    // while the link is planted.
    EXPECT_EQ(m_Store.Read("XMainData.vl").text, "{\"gold\":1}");
}

TEST_F(VLSaveFileSafetyTest, SavesThatAreNotPlainFilesAreRefusedWithoutReadingThem) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        VLSaveData::ReadStatus status;
        const char* reason;
    };
    const Case cases[] = {
        {"a symbolic link", [&](const std::string& n) { Link(n); }, VLSaveData::ReadStatus::Failed, "symbolic link"},
        {"a folder", [&](const std::string& n) { std::filesystem::create_directory(m_Dir.File(n)); },
         VLSaveData::ReadStatus::Failed, "folder"},
        {"a FIFO with no writer", [&](const std::string& n) { ASSERT_EQ(::mkfifo(m_Dir.File(n).c_str(), 0600), 0); },
         VLSaveData::ReadStatus::Failed, "not a plain file"},
        {"a 17 MB file",
         [&](const std::string& n) {
             // The comma expression first creates an empty file, then yields its path. resize_file
             // extends it to 17 * 1048576 = 17825792 bytes without the test writing any data.
             std::filesystem::resize_file((std::ofstream(m_Dir.File(n)), m_Dir.File(n)), 17u << 20);
         },
         VLSaveData::ReadStatus::Unreadable, "larger than any save"},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Each case gets its own name (save0.vl, save1.vl and so on), because the objects made by
        // earlier cases stay in the folder.
        const std::string name = "save" + std::to_string(i++) + ".vl";
        c.make(name);
        auto start = std::chrono::steady_clock::now();
        auto r = m_Store.Read(name);
        // Opening a FIFO for reading normally waits until a writer opens it, and none exists here,
        // so Read has to get round that wait.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what << " must not block";
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.what << ": " << r.reason;
    }
    EXPECT_EQ(m_Other.ReadBytes("victim"), VICTIM);
}

TEST_F(VLSaveFileSafetyTest, LockFileLinkIsNotTruncatedAndARemovedLockFileLetsNoSecondGameIn) {
    Link(VLDataFolderLock::LOCK_NAME);
    VLDataFolderLock first;
    EXPECT_FALSE(first.Acquire(m_Dir.Str())) << "a link in place of the lock file is refused";
    EXPECT_EQ(m_Other.ReadBytes("victim"), VICTIM);
    // Removes the link itself, not the file it points to, so the next Acquire finds the name free.
    std::filesystem::remove(m_Dir.File(VLDataFolderLock::LOCK_NAME));

    ASSERT_TRUE(first.Acquire(m_Dir.Str())) << first.Error();
    // The first lock is still held, but its name is gone. A second lock relying only on a newly
    // created file of that name would succeed.
    std::filesystem::remove(m_Dir.File(VLDataFolderLock::LOCK_NAME));
    VLDataFolderLock second;
    EXPECT_FALSE(second.Acquire(m_Dir.Str()));
    EXPECT_NE(second.Error().find("in use"), std::string::npos) << second.Error();
    first.Release();
    // The refused object can be used again: it succeeds as soon as the holder releases.
    EXPECT_TRUE(second.Acquire(m_Dir.Str())) << second.Error();
}
