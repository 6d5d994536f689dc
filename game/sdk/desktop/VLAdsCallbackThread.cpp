/*
 * One mutex guards the job deque and the stop and busy flags. Post wakes the loop in Run, which
 * takes jobs from the front and runs them with the lock released; Stop raises its flag and joins,
 * and the loop leaves only once the deque is empty.
 */
#include "game/sdk/desktop/VLAdsCallbackThread.h"

#include <pthread.h>

// m_Thread is the last member, so the lock, deque and flags are already built when Run starts
// using them.
VLAdsCallbackThread::VLAdsCallbackThread() : m_Thread([this] { Run(); }) {}

VLAdsCallbackThread::~VLAdsCallbackThread() { Stop(); }

void VLAdsCallbackThread::Post(Job job) {
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_Stop) return;
        m_Jobs.push_back(std::move(job));
    }
    m_Wake.notify_one();
}

void VLAdsCallbackThread::Stop() {
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Stop = true;
    }
    m_Wake.notify_one();
    if (m_Thread.joinable()) m_Thread.join();
}

void VLAdsCallbackThread::WaitIdle() {
    std::unique_lock<std::mutex> lock(m_Lock);
    m_Idle.wait(lock, [this] { return (m_Jobs.empty() && !m_Busy) || !m_Thread.joinable(); });
}

void VLAdsCallbackThread::Run() {
    pthread_setname_np(pthread_self(), "VLAdsCallbacks");
    std::unique_lock<std::mutex> lock(m_Lock);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Stop || !m_Jobs.empty(); });
        if (m_Jobs.empty()) break; // stopping, and everything queued has been delivered
        Job job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        // While a job runs the deque may be empty, so this flag is what keeps WaitIdle waiting
        // until the job has returned. Releasing the lock lets the main thread go on posting
        // meanwhile.
        m_Busy = true;
        lock.unlock();
        job();
        lock.lock();
        m_Busy = false;
        if (m_Jobs.empty()) m_Idle.notify_all();
    }
    m_Busy = false;
    m_Idle.notify_all();
}
