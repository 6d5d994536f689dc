#include "game/userdata/XUserDataThread.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/save/VLSaveData.h"

// Everything the writer thread touches lives here, shared with it, so a writer left behind at
// quit never reads a destroyed object.
struct XUserDataThread::Shared {
    WriteFn write;
    std::mutex lock;
    std::condition_variable pulse; // wakes the writer
    std::condition_variable idle;  // wakes Flush and Stop
    std::deque<XUserData> waiting; // guarded by lock
    std::deque<XUserData> failed;  // guarded by lock; oldest first, one per file
    bool busy = false;             // the writer holds a batch
    bool retry = false;            // Flush asked for the failed items to be tried again
    bool stop = false;
    bool exited = false;
    uint64_t written = 0;
    uint64_t failures = 0;
    // The writing queue: the writer thread's alone.
    std::deque<XUserData> writing;
    std::thread thread;
};

XUserDataThread::XUserDataThread(VLSaveData* store)
    : XUserDataThread([store](const XUserData& item) { store->WriteData(item.FileName, item.Data); }) {}

XUserDataThread::XUserDataThread(WriteFn write) : m_Shared(std::make_shared<Shared>()) {
    m_Shared->write = std::move(write);
}

XUserDataThread::~XUserDataThread() { Stop(); }

void XUserDataThread::Start() {
    if (m_Shared->thread.joinable()) return;
    m_Shared->thread = std::thread(&XUserDataThread::Loop, m_Shared);
}

bool XUserDataThread::Running() const { return m_Shared->thread.joinable(); }

void XUserDataThread::SaveData(XUserData item) {
    {
        std::lock_guard<std::mutex> lk(m_Shared->lock);
        m_Shared->waiting.push_back(std::move(item));
    }
    m_Shared->pulse.notify_one();
}

namespace {
void DropSuperseded(std::deque<XUserData>& batch, const std::set<std::string>& onDisk) {
    // Only the newest snapshot of a file matters: writing the older ones first ends in the same
    // file, only later. A fast simulation hands over many snapshots per file and frame. A file
    // not written yet keeps its first snapshot in its place, though: a kill between two writes
    // must never find a later record of another file on disk while this one is still missing.
    std::map<std::string, size_t> first, last;
    for (size_t i = 0; i < batch.size(); ++i) {
        first.try_emplace(batch[i].FileName, i);
        last[batch[i].FileName] = i;
    }
    std::deque<XUserData> kept;
    for (size_t i = 0; i < batch.size(); ++i) {
        const std::string& name = batch[i].FileName;
        if (i == last[name] || (i == first[name] && !onDisk.count(name))) kept.push_back(std::move(batch[i]));
    }
    batch = std::move(kept);
}
} // namespace

void XUserDataThread::Loop(std::shared_ptr<Shared> s) {
    pthread_setname_np(pthread_self(), THREAD_NAME);
    std::vector<XUserData> newlyFailed;
    // The last error logged per file: a disk that stays full must not flood the log every frame.
    std::map<std::string, std::string> lastError;
    // Files this writer has written at least once (their first snapshot is on disk).
    std::set<std::string> onDisk;
    for (;;) {
        {
            std::unique_lock<std::mutex> lk(s->lock);
            for (auto& f : newlyFailed) {
                auto same = std::find_if(s->failed.begin(), s->failed.end(),
                                         [&](const XUserData& d) { return d.FileName == f.FileName; });
                if (same != s->failed.end()) s->failed.erase(same);
                s->failed.push_back(std::move(f));
            }
            newlyFailed.clear();
            s->busy = false;
            s->idle.notify_all();
            s->pulse.wait(lk, [&] { return !s->waiting.empty() || s->retry || s->stop; });
            if (s->waiting.empty() && !s->retry) break; // stopping, nothing left to write
            // The writing queue is empty here: swap, so the main thread fills a fresh one.
            std::swap(s->writing, s->waiting);
            // Failed items go first unless a newer snapshot of their file is in this batch.
            for (auto it = s->failed.rbegin(); it != s->failed.rend(); ++it) {
                bool superseded = std::any_of(s->writing.begin(), s->writing.end(),
                                              [&](const XUserData& d) { return d.FileName == it->FileName; });
                if (!superseded) s->writing.push_front(std::move(*it));
            }
            s->failed.clear();
            s->retry = false;
            s->busy = true;
        }
        DropSuperseded(s->writing, onDisk);
        while (!s->writing.empty()) {
            XUserData item = std::move(s->writing.front());
            s->writing.pop_front();
            try {
                if (item.MakeData) {
                    item.Data = item.MakeData();
                    item.MakeData = nullptr; // a retry writes the same text
                }
                s->write(item);
                onDisk.insert(item.FileName);
                if (lastError.erase(item.FileName)) eng::Log::Info("saving {} works again", item.FileName);
                std::lock_guard<std::mutex> lk(s->lock);
                ++s->written;
            } catch (const std::exception& e) {
                auto& last = lastError[item.FileName];
                if (last != e.what()) {
                    eng::ErrorLog("saving {} failed, the old file is kept and the write will be retried: {}",
                                  item.FileName, e.what());
                    last = e.what();
                }
                {
                    std::lock_guard<std::mutex> lk(s->lock);
                    ++s->failures;
                }
                // A later snapshot of the same file in this batch makes this one moot.
                bool later = std::any_of(s->writing.begin(), s->writing.end(),
                                         [&](const XUserData& d) { return d.FileName == item.FileName; });
                if (!later) newlyFailed.push_back(std::move(item));
            }
        }
    }
    std::lock_guard<std::mutex> lk(s->lock);
    s->busy = false;
    s->exited = true;
    s->idle.notify_all();
}

bool XUserDataThread::Flush(std::chrono::milliseconds timeout) {
    auto& s = *m_Shared;
    std::unique_lock<std::mutex> lk(s.lock);
    if (!s.thread.joinable()) return s.waiting.empty() && s.failed.empty();
    if (!s.failed.empty()) s.retry = true;
    s.pulse.notify_one();
    bool done = s.idle.wait_for(lk, timeout, [&] { return s.exited || (s.waiting.empty() && !s.busy && !s.retry); });
    return done && s.waiting.empty() && s.failed.empty();
}

bool XUserDataThread::Stop(std::chrono::milliseconds timeout) {
    auto& s = *m_Shared;
    if (!s.thread.joinable()) return true;
    bool flushed = Flush(timeout);
    bool ended;
    {
        std::unique_lock<std::mutex> lk(s.lock);
        s.stop = true;
        s.retry = false;
        s.pulse.notify_one();
        ended = s.idle.wait_for(lk, timeout, [&] { return s.exited; });
    }
    if (ended) {
        s.thread.join();
    } else {
        eng::ErrorLog("the save writer did not finish within {} ms; {} save(s) may be lost", timeout.count(),
                      s.waiting.size() + s.failed.size());
        s.thread.detach();
    }
    std::lock_guard<std::mutex> lk(s.lock);
    return flushed && ended && s.waiting.empty() && s.failed.empty();
}

uint64_t XUserDataThread::WrittenCount() const {
    std::lock_guard<std::mutex> lk(m_Shared->lock);
    return m_Shared->written;
}

uint64_t XUserDataThread::FailedWriteCount() const {
    std::lock_guard<std::mutex> lk(m_Shared->lock);
    return m_Shared->failures;
}

size_t XUserDataThread::PendingFailures() const {
    std::lock_guard<std::mutex> lk(m_Shared->lock);
    return m_Shared->failed.size();
}
