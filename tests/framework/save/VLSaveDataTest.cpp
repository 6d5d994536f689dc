/*
 * Checks the encrypted save store on a real folder: file sizes and contents, the three read
 * results, failed writes, cleanup, backups and the folder lock. The store is a singleton, so the
 * fixture resets it and points it at a new temporary folder for each test. Tests write raw bytes
 * straight into that folder to plant files the store didn't make, then read them through the
 * store. FailingFileSystem is swapped in where a step of a write has to fail.
 */
#include <gtest/gtest.h>

#include "engine/core/SingletonRegistry.h"
#include "framework/save/FailingFileSystem.h"
#include "framework/save/TempDir.h"
#include "framework/save/VLDataFolderLock.h"
#include "framework/save/VLEncrypt.h"
#include "framework/save/VLSaveData.h"

namespace {
const std::string KEY = "ReQuilbra-804263";

class VLSaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops whatever an earlier test left in the singleton, so Init starts from a new store.
        eng::SingletonRegistry::ResetAll();
        VLSaveData::SP()->Init(m_Dir.Str(), KEY);
    }
    // Runs before the fixture's members are destroyed, so the store is gone by the time m_Dir
    // deletes its folder.
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }
    TempDir m_Dir;
};
} // namespace

TEST_F(VLSaveDataTest, FileSizesFollowTheLengthWordLayout) {
    auto* store = VLSaveData::SP();
    struct Case {
        std::string text;
        size_t size;
    };
    // The cases share one file name, so the sizes go 12, 8, 12, 0 and also show that a shorter
    // save leaves no tail of the longer one.
    for (const Case& c : {Case{"12345", 12}, Case{"1234", 8}, Case{"12345678", 12}, Case{"", 0}}) {
        store->WriteData("f.vl", c.text);
        EXPECT_EQ(m_Dir.ReadBytes("f.vl").size(), c.size) << c.text;
        auto r = store->Read("f.vl");
        EXPECT_EQ(r.status, VLSaveData::ReadStatus::Ok);
        EXPECT_EQ(r.text, c.text);
    }
    // The file is nothing but the cipher text: another implementation of the format reads it.
    store->WriteData("g.vl", "{\"a\":1}");
    EXPECT_EQ(m_Dir.ReadBytes("g.vl"), VLEncrypt::Encrypt("{\"a\":1}", KEY));
    m_Dir.WriteBytes("theirs.vl", VLEncrypt::Encrypt("外来的 text", KEY));
    EXPECT_EQ(store->ReadData("theirs.vl"), "外来的 text");
}

TEST_F(VLSaveDataTest, MissingEmptyAndUnreadableFilesAreToldApart) {
    auto* store = VLSaveData::SP();
    EXPECT_FALSE(store->isExists("none.vl"));
    EXPECT_EQ(store->Read("none.vl").status, VLSaveData::ReadStatus::Missing);
    // ReadData returns the same empty string for a missing and an unreadable file; only Read tells
    // them apart.
    EXPECT_EQ(store->ReadData("none.vl"), "");

    m_Dir.WriteBytes("empty.vl", {});
    EXPECT_TRUE(store->isExists("empty.vl"));
    // A file of zero bytes is a valid save of empty text, not damage.
    EXPECT_EQ(store->Read("empty.vl").status, VLSaveData::ReadStatus::Ok);

    m_Dir.WriteBytes("wrongkey.vl", VLEncrypt::Encrypt(std::string(30, 'q'), "another key"));
    auto r = store->Read("wrongkey.vl");
    EXPECT_EQ(r.status, VLSaveData::ReadStatus::Unreadable);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_EQ(store->ReadData("wrongkey.vl"), "");

    auto bytes = VLEncrypt::Encrypt(std::string(30, 'q'), KEY);
    // The 30 characters encrypt to 32 + 4 = 36 bytes. Thirteen is not a whole number of words.
    bytes.resize(13);
    m_Dir.WriteBytes("cut.vl", bytes);
    EXPECT_EQ(store->Read("cut.vl").status, VLSaveData::ReadStatus::Unreadable);
}

TEST_F(VLSaveDataTest, FailedWritesKeepTheOldFileAndLeaveNoTemporary) {
    FailingFileSystem fs;
    auto* store = VLSaveData::SP();
    store->SetFileSystem(&fs);
    store->WriteData("XMainData.vl", "old save");
    // The raw bytes are kept for comparison, because they show a change even where the text could
    // no longer be decrypted.
    auto before = m_Dir.ReadBytes("XMainData.vl");
    struct Case {
        FailingFileSystem::Step step;
        int err;
    };
    // A failed write leaves half a temporary file and a failed rename a complete one. The store
    // has to remove both kinds.
    for (Case c : {Case{FailingFileSystem::Step::Write, ENOSPC}, Case{FailingFileSystem::Step::Write, EIO},
                   Case{FailingFileSystem::Step::Rename, EIO}}) {
        fs.FailAt(c.step, c.err);
        try {
            store->WriteData("XMainData.vl", "new save that does not fit");
            // Reached only if WriteData returns normally. An exception of another type isn't
            // caught and fails the test too.
            ADD_FAILURE() << "a failed write must surface";
        } catch (const VLSaveError& e) {
            EXPECT_EQ(e.Code(), c.err);
        }
        EXPECT_EQ(m_Dir.ReadBytes("XMainData.vl"), before);
        EXPECT_EQ(store->ReadData("XMainData.vl"), "old save");
        EXPECT_EQ(m_Dir.Names(), std::vector<std::string>{"XMainData.vl"});
    }
    fs.Heal();
    store->WriteData("XMainData.vl", "new save");
    EXPECT_EQ(store->ReadData("XMainData.vl"), "new save");
    // The store must let go of fs here, since fs is destroyed when the test body ends, before
    // TearDown resets the store.
    store->SetFileSystem(nullptr);
}

TEST_F(VLSaveDataTest, LeftoverTemporariesAreCleanedAndCorruptFilesKeptAside) {
    auto* store = VLSaveData::SP();
    m_Dir.WriteBytes("XRoomData.vl.tmp", {1, 2, 3});
    m_Dir.WriteBytes("XRoomData.vl", {9, 9, 9, 9, 9, 9, 9, 9});
    // Only the .tmp file counts as a leftover; the damaged save beside it stays for KeepCorrupt.
    EXPECT_EQ(store->CleanTemporaryFiles(), 1);
    std::string kept = store->KeepCorrupt("XRoomData.vl");
    ASSERT_FALSE(kept.empty());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(kept.rfind("XRoomData.vl.corrupt-", 0), 0u);
    EXPECT_EQ(m_Dir.ReadBytes(kept), (std::vector<uint8_t>{9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_FALSE(store->isExists("XRoomData.vl"));
    // A second corrupt file within the same second gets its own name.
    m_Dir.WriteBytes("XRoomData.vl", {7});
    std::string second = store->KeepCorrupt("XRoomData.vl");
    EXPECT_NE(second, kept);
    EXPECT_FALSE(second.empty());

    store->WriteData("XTaskData.vl", "good");
    EXPECT_TRUE(store->RefreshBackup("XTaskData.vl"));
    // The backup is read through the store, so it has to be encrypted like the save itself.
    EXPECT_EQ(store->ReadData("XTaskData.vl.bak"), "good");
}

TEST(VLDataFolderLockTest, SecondHolderIsRefusedUntilRelease) {
    TempDir dir;
    VLDataFolderLock first, second;
    ASSERT_TRUE(first.Acquire(dir.Str())) << first.Error();
    // Both locks live in one process, so a second holder has to be refused there as well.
    EXPECT_FALSE(second.Acquire(dir.Str()));
    EXPECT_NE(second.Error().find("in use by another Monster School process"), std::string::npos) << second.Error();
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.Str())) << second.Error();
    // A folder that doesn't exist gives its own error text, so a wrong path isn't mistaken for a
    // running game.
    VLDataFolderLock missing;
    EXPECT_FALSE(missing.Acquire(dir.File("no/such/folder")));
    EXPECT_NE(missing.Error().find("cannot open"), std::string::npos);
}
