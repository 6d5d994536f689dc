// The one place where periodic work runs: per-frame entries, timers and render entries, each
// registered under an owning target (compared by identity) and keyed by (handler, target). Handlers
// may add, pause, resume or remove any registration, their own included, while Update runs them;
// removals are deferred to the end of the frame's pass. Created by the director through SP()
// (a VLSingleton, so tests end it with eng::SingletonRegistry::ResetAll()). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/schedule/VLBasicSchedule.h"
#include "framework/schedule/VLLoopHandler.h"
#include "framework/utility/VLSingleton.h"

class VLSchedule : public VLSingleton<VLSchedule> {
public:
    static constexpr int32_t DEFAULT_ENTRY_PRIORITY = 500;
    static constexpr int32_t DEFAULT_TIMER_PRIORITY = 1000;

    using SchedulePtr = std::shared_ptr<VLBasicSchedule>;

    // Public so that benchmarks and tools can run a scheduler of their own; the game uses SP().
    VLSchedule();
    ~VLSchedule();
    VLSchedule(const VLSchedule&) = delete;
    VLSchedule& operator=(const VLSchedule&) = delete;

    // Every add returns the registration now in force for (handler, target). Adding a pair that is
    // already registered revives it if it was marked for removal and keeps its id: a per-frame or
    // render entry only takes the new paused flag, a timer is reset with all the given values.
    // repeat <= 0 means forever.
    SchedulePtr AddScheduleTimer(const VLLoopHandler& handler, const void* target, float interval, float delay,
                                 int32_t repeat, int32_t priority, bool pasued);
    SchedulePtr AddScheduleTimer(const VLLoopHandler& handler, const void* target, float interval, int32_t priority,
                                 bool pasued);
    SchedulePtr AddScheduleTimer(const VLLoopHandler& handler, const void* target, float interval, bool pasued = false);
    SchedulePtr AddScheduleEntry(const VLLoopHandler& handler, const void* target, int32_t priority, bool pasued);
    SchedulePtr AddScheduleEntry(const VLLoopHandler& handler, const void* target, bool pasued = false);
    SchedulePtr AddScheduleRender(const VLLoopHandler& handler, const void* target, bool pasued = false);
    // A bare integer where the paused flag goes is almost always a priority missing its flag.
    SchedulePtr AddScheduleTimer(const VLLoopHandler&, const void*, float, int32_t) = delete;
    SchedulePtr AddScheduleEntry(const VLLoopHandler&, const void*, int32_t) = delete;

    // Both do nothing for a pair that is not registered or is marked for removal.
    void PauseShcedule(const VLLoopHandler& handler, const void* target);
    void ResumeShcedule(const VLLoopHandler& handler, const void* target);
    // Marks for removal; the registration is skipped from now on and leaves at the end of the pass.
    void RemoveSchedule(const VLLoopHandler& handler, const void* target);
    void RemoveAllSchedule(const void* target);

    // Called by the director once per frame with the frame's delta time in seconds.
    void Update(float dt);

    // Read-only views for tests and the debug overlay.
    SchedulePtr Find(const VLLoopHandler& handler, const void* target) const;
    bool HasTarget(const void* target) const { return m_TargetMap.count(target) != 0; }
    const std::vector<SchedulePtr>& Registrations() const { return m_RunList; }
    int32_t PendingRemovals() const { return m_RemoveCount; }

private:
    enum class Kind { Entry, Render, Timer };
    struct Params {
        float interval = 0.0f;
        float delay = 0.0f;
        int32_t repeat = -1;
        int32_t priority = DEFAULT_ENTRY_PRIORITY;
        bool paused = false;
    };
    SchedulePtr Add(Kind kind, const VLLoopHandler& handler, const void* target, const Params& p);
    VLBasicSchedule* FindInList(const std::vector<SchedulePtr>& list, const VLLoopHandler& handler) const;
    void MarkForRemoval(const SchedulePtr& s);
    void RemovalPass();

    std::unordered_map<const void*, std::vector<SchedulePtr>> m_TargetMap;
    std::vector<SchedulePtr> m_RunList;
    std::vector<SchedulePtr> m_RemoveList;
    bool m_NeedsSort = false;
    int32_t m_RemoveCount = 0;
    bool m_Running = false; // the cursor lives on Update's stack; this guards against a nested pass
};
