// The writer's tests also run under ThreadSanitizer (scripts/tsan-tests.sh).
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/save/FailingFileSystem.h"
#include "framework/save/TempDir.h"
#include "framework/save/VLSaveData.h"
#include "game/userdata/XUserDataThread.h"

namespace {
using namespace std::chrono_literals;

// A write function that records what it wrote and can be held up at will.
class Recorder {
public:
    void Write(const XUserData& item) {
        std::unique_lock<std::mutex> lk(m_Lock);
        m_Entered = true;
        m_Changed.notify_all();
        m_Changed.wait(lk, [&] { return !m_Hold; });
        if (m_FailFor == item.FileName) throw std::runtime_error("disk full");
        m_Written.push_back(item.FileName + "=" + item.Data);
        m_Changed.notify_all();
    }
    void Hold(bool hold) {
        std::lock_guard<std::mutex> lk(m_Lock);
        m_Hold = hold;
        m_Changed.notify_all();
    }
    void WaitEntered() {
        std::unique_lock<std::mutex> lk(m_Lock);
        m_Changed.wait(lk, [&] { return m_Entered; });
    }
    void FailFor(const std::string& name) {
        std::lock_guard<std::mutex> lk(m_Lock);
        m_FailFor = name;
    }
    std::vector<std::string> Written() {
        std::lock_guard<std::mutex> lk(m_Lock);
        return m_Written;
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    bool m_Hold = false;
    bool m_Entered = false;
    std::string m_FailFor;
    std::vector<std::string> m_Written;
};
} // namespace

TEST(XUserDataThreadTest, WritesInQueueOrderAndBatchesQueuedWhileBusyAfterwards) {
    Recorder rec;
    XUserDataThread writer([&](const XUserData& d) { rec.Write(d); });
    writer.Start();
    rec.Hold(true);
    writer.SaveData({"a", "1"});
    rec.WaitEntered(); // the writer is now busy with the first batch
    writer.SaveData({"b", "1"});
    writer.SaveData({"a", "2"});
    writer.SaveData({"c", "1"});
    rec.Hold(false);
    ASSERT_TRUE(writer.Flush(5s));
    EXPECT_EQ(rec.Written(), (std::vector<std::string>{"a=1", "b=1", "a=2", "c=1"}));
    EXPECT_EQ(writer.WrittenCount(), 4u);
    EXPECT_TRUE(writer.Stop());
    EXPECT_FALSE(writer.Running());
}

TEST(XUserDataThreadTest, ManySnapshotsArriveInOrderPerFileAndTheNewestIsAlwaysWritten) {
    Recorder rec;
    XUserDataThread writer([&](const XUserData& d) { rec.Write(d); });
    writer.Start();
    // The main thread is the only producer in the game; here it races the writer's swaps. Older
    // snapshots of a file still waiting when a newer one comes may be skipped, never reordered.
    for (int i = 0; i < 2000; ++i) writer.SaveData({i % 2 ? "odd" : "even", std::to_string(i)});
    ASSERT_TRUE(writer.Flush(10s));
    std::map<std::string, int> last{{"odd", -1}, {"even", -1}};
    for (const std::string& w : rec.Written()) {
        const size_t eq = w.find('=');
        ASSERT_NE(eq, std::string::npos);
        const std::string file = w.substr(0, eq);
        const int n = std::stoi(w.substr(eq + 1));
        ASSERT_TRUE(last.count(file)) << w;
        EXPECT_EQ(n % 2, file == "odd" ? 1 : 0) << w;
        EXPECT_GT(n, last[file]) << "written out of order: " << w;
        last[file] = n;
    }
    EXPECT_EQ(last["odd"], 1999);
    EXPECT_EQ(last["even"], 1998);
}

TEST(XUserDataThreadTest, SnapshotsWaitingTogetherAreWrittenOnceEachButNoFileIsLeftBehind) {
    // A writer busy with one file while snapshots of others pile up writes the newest of each; a
    // file never written yet also gets its first snapshot in its place, so a kill can never find
    // a later record of another file on disk while this one is still missing.
    std::mutex gate;
    std::unique_lock<std::mutex> hold(gate);
    Recorder rec;
    XUserDataThread writer([&](const XUserData& d) {
        if (d.FileName == "slow") std::lock_guard<std::mutex> wait(gate);
        rec.Write(d);
    });
    writer.Start();
    writer.SaveData({"main", "0"});
    ASSERT_TRUE(writer.Flush(10s));
    writer.SaveData({"slow", "0"});
    std::this_thread::sleep_for(50ms); // the writer is now inside the slow write
    for (int i = 1; i <= 100; ++i) {
        writer.SaveData({"main", std::to_string(i)});
        writer.SaveData({"room", std::to_string(i)});
    }
    hold.unlock();
    ASSERT_TRUE(writer.Flush(10s));
    EXPECT_EQ(rec.Written(), (std::vector<std::string>{"main=0", "slow=0", "room=1", "main=100", "room=100"}));
}

TEST(XUserDataThreadTest, FailedWriteIsRetriedOnTheNextChangeUnlessSuperseded) {
    Recorder rec;
    XUserDataThread writer([&](const XUserData& d) { rec.Write(d); });
    writer.Start();
    rec.FailFor("main");
    writer.SaveData({"main", "1"});
    EXPECT_FALSE(writer.Flush(5s)) << "a write that keeps failing is reported";
    EXPECT_EQ(writer.PendingFailures(), 1u);
    EXPECT_GE(writer.FailedWriteCount(), 1u);
    rec.FailFor("");
    writer.SaveData({"room", "1"}); // any next change retries the failed one first
    ASSERT_TRUE(writer.Flush(5s));
    EXPECT_EQ(rec.Written(), (std::vector<std::string>{"main=1", "room=1"}));

    rec.FailFor("main");
    writer.SaveData({"main", "2"});
    EXPECT_FALSE(writer.Flush(5s));
    rec.FailFor("");
    writer.SaveData({"main", "3"}); // the newer snapshot replaces the failed one
    ASSERT_TRUE(writer.Flush(5s));
    EXPECT_EQ(rec.Written().back(), "main=3");
    EXPECT_EQ(rec.Written().size(), 3u);
    EXPECT_EQ(writer.PendingFailures(), 0u);
}

TEST(XUserDataThreadTest, FlushAloneRetriesAndStopIsBounded) {
    // Outlives the test: the writer left behind below still holds it.
    static Recorder* rec = new Recorder;
    XUserDataThread writer([](const XUserData& d) { rec->Write(d); });
    writer.Start();
    rec->FailFor("main");
    writer.SaveData({"main", "1"});
    EXPECT_FALSE(writer.Flush(5s));
    rec->FailFor("");
    EXPECT_TRUE(writer.Flush(5s)) << "a flush at quit tries the failed write again";
    EXPECT_EQ(rec->Written(), (std::vector<std::string>{"main=1"}));

    // A writer stuck in a write does not hold up quitting beyond the bound.
    rec->Hold(true);
    writer.SaveData({"main", "2"});
    rec->WaitEntered();
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(writer.Stop(100ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    rec->Hold(false); // the detached writer finishes on its own
    while (rec->Written().size() < 2) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(rec->Written().back(), "main=2");
}

TEST(XUserDataThreadTest, DiskFailuresThroughTheStoreKeepTheOldSave) {
    eng::SingletonRegistry::ResetAll();
    TempDir dir;
    FailingFileSystem fs;
    auto* store = VLSaveData::SP();
    store->Init(dir.Str(), std::string("ReQuilbra-804263"));
    store->SetFileSystem(&fs);
    XUserDataThread writer(store);
    writer.Start();
    writer.SaveData({"XMainData.vl", "{\"gold\":1}"});
    ASSERT_TRUE(writer.Flush(5s));
    for (int err : {ENOSPC, EIO}) {
        fs.FailAt(FailingFileSystem::Step::Write, err);
        writer.SaveData({"XMainData.vl", "{\"gold\":2}"});
        EXPECT_FALSE(writer.Flush(5s));
        EXPECT_EQ(store->ReadData("XMainData.vl"), "{\"gold\":1}");
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"XMainData.vl"});
    }
    fs.Heal();
    ASSERT_TRUE(writer.Flush(5s));
    EXPECT_EQ(store->ReadData("XMainData.vl"), "{\"gold\":2}");
    writer.Stop();
    store->SetFileSystem(nullptr);
    eng::SingletonRegistry::ResetAll();
}

TEST(XUserDataThreadTest, AFailureThatPersistsIsLoggedOnce) {
    std::atomic<int> errors{0};
    int id = eng::Log::AddListener([&](eng::Log::Level level, const std::string& text) {
        if (level == eng::Log::Level::Error && text.find("saving main failed") != std::string::npos) ++errors;
    });
    Recorder rec;
    XUserDataThread writer([&](const XUserData& d) { rec.Write(d); });
    writer.Start();
    rec.FailFor("main");
    for (int i = 0; i < 20; ++i) {
        writer.SaveData({"main", std::to_string(i)});
        writer.Flush(5s);
    }
    rec.FailFor("");
    ASSERT_TRUE(writer.Flush(5s));
    EXPECT_EQ(rec.Written(), std::vector<std::string>{"main=19"});
    writer.Stop();
    eng::Log::RemoveListener(id);
    EXPECT_EQ(errors.load(), 1);
}
