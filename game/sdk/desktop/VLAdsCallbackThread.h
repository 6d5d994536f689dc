// The demo ad provider's own thread: callbacks to the ads listener are queued here from the main
// thread and delivered on the thread "VLAdsCallbacks", one after another in queuing order, as a
// real plug-in calls back from its platform thread. Stop (or the destructor) delivers what is
// queued and joins. Post and Stop: main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class VLAdsCallbackThread {
public:
    using Job = std::function<void()>;

    VLAdsCallbackThread();
    ~VLAdsCallbackThread();
    VLAdsCallbackThread(const VLAdsCallbackThread&) = delete;
    VLAdsCallbackThread& operator=(const VLAdsCallbackThread&) = delete;

    void Post(Job job);
    void Stop();
    // Blocks until every job posted so far has run (tests, and the end of a run).
    void WaitIdle();

private:
    void Run();

    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<Job> m_Jobs;
    bool m_Busy = false;
    bool m_Stop = false;
    std::thread m_Thread;
};
