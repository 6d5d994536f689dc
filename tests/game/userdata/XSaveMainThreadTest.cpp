// The main thread never waits for the disk while the game runs: a start with saves, play and
// going to the background leave every sync to the writer thread; only quitting waits for it.
#include "UserDataFixture.h"

#include <mutex>
#include <thread>

#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"

namespace {
// The real disk, noting which thread made each sync.
class SyncWatch : public VLFileSystem {
public:
    int ReadAll(const std::string& p, std::vector<uint8_t>& out) override { return Real().ReadAll(p, out); }
    int WriteAndSync(const std::string& p, const std::vector<uint8_t>& b) override {
        Note();
        return Real().WriteAndSync(p, b);
    }
    int Rename(const std::string& a, const std::string& b) override { return Real().Rename(a, b); }
    int SyncDir(const std::string& d) override {
        Note();
        return Real().SyncDir(d);
    }
    int Remove(const std::string& p) override { return Real().Remove(p); }
    bool Exists(const std::string& p) override { return Real().Exists(p); }
    std::vector<std::string> List(const std::string& d) override { return Real().List(d); }

    int OnMainThread() {
        std::lock_guard<std::mutex> lk(m_Lock);
        return m_Main;
    }
    int Total() {
        std::lock_guard<std::mutex> lk(m_Lock);
        return m_Total;
    }
    std::thread::id main = std::this_thread::get_id();

private:
    static VLFileSystem& Real() { return VLFileSystem::Posix(); }
    void Note() {
        std::lock_guard<std::mutex> lk(m_Lock);
        ++m_Total;
        if (std::this_thread::get_id() == main) ++m_Main;
    }
    std::mutex m_Lock;
    int m_Main = 0, m_Total = 0;
};
} // namespace

class XSaveMainThreadTest : public UserDataFixture {};

TEST_F(XSaveMainThreadTest, StartPlayAndBackgroundLeaveEverySyncToTheWriter) {
    StartData();
    XMainDataMgr::MainUD()->CalculateGold(10);
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    Clean();

    SyncWatch disk;
    VLSaveData::SP()->SetFileSystem(&disk);
    StartData(); // four loads, four backups refreshed
    for (int i = 0; i < 20; ++i) {
        XMainDataMgr::MainUD()->CalculateGold(1);
        XRoomDataMgr::RoomUD()->FurnitureAddGold(10101, 1);
        Frame(0.05f);
    }
    eng::Application::Get().NotifyPause(true); // minimised
    ASSERT_TRUE(Flush());
    EXPECT_GE(disk.Total(), 8) << "the backups and the changes were written";
    EXPECT_EQ(disk.OnMainThread(), 0) << "no sync on the main thread before quitting";
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), 30);
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl.bak").Gold(), 10) << "the backup is the record that loaded";
    VLSaveData::SP()->SetFileSystem(nullptr);
}
