#include "framework/core/VLMainThreadDispatcher.h"

#include "framework/schedule/VLSchedule.h"

VLMainThreadDispatcher::~VLMainThreadDispatcher() { Stop(); }

void VLMainThreadDispatcher::Post(Job job) {
    if (!job) return;
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Queue.push_back(std::move(job));
}

void VLMainThreadDispatcher::Start() {
    if (m_Started) return;
    m_Started = true;
    // Early in the frame's pass, so that what a callback starts (timers, tags) runs in this frame.
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &VLMainThreadDispatcher::OnFrame), this, 0, false);
}

void VLMainThreadDispatcher::Stop() {
    if (!m_Started) return;
    m_Started = false;
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void VLMainThreadDispatcher::OnFrame(float) { Drain(); }

size_t VLMainThreadDispatcher::Drain() {
    // A job that drains again would run its successors out of order.
    if (m_Draining) return 0;
    m_Draining = true;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Running.swap(m_Queue);
    }
    // Outside the lock: a job may post again (it then runs in the next drain).
    size_t n = m_Running.size();
    for (auto& job : m_Running) job();
    m_Running.clear();
    m_Draining = false;
    return n;
}

size_t VLMainThreadDispatcher::Pending() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Queue.size();
}
