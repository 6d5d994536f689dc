// Hands work from other threads to the main thread: Post may be called from any thread, and the
// posted jobs run on the main thread, in posting order, once per frame from a scheduler entry
// (or when the owner calls Drain). Jobs posted while a drain runs wait for the next one. The owner
// keeps the dispatcher alive until no thread can post any more.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

class VLMainThreadDispatcher {
public:
    using Job = std::function<void()>;

    VLMainThreadDispatcher() = default;
    ~VLMainThreadDispatcher();
    VLMainThreadDispatcher(const VLMainThreadDispatcher&) = delete;
    VLMainThreadDispatcher& operator=(const VLMainThreadDispatcher&) = delete;

    // Any thread.
    void Post(Job job);
    // Main thread: registers the per-frame drain with the scheduler (again: nothing new).
    void Start();
    void Stop();
    bool IsStarted() const { return m_Started; }
    // Main thread: runs the jobs posted so far; returns how many ran.
    size_t Drain();
    // Any thread.
    size_t Pending() const;

private:
    void OnFrame(float dt);

    mutable std::mutex m_Lock;
    std::vector<Job> m_Queue;
    std::vector<Job> m_Running; // main thread only
    bool m_Draining = false;
    bool m_Started = false;
};
