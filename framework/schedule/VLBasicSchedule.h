// One scheduler registration: what runs (handler), for whom (target, compared by identity), when
// (priority; larger runs later in the frame) and whether it is paused. Owned by VLSchedule; holders
// of the returned shared pointer may keep it past its removal, when it has become inert.
// Main thread only.
#pragma once

#include <cstdint>

#include "framework/schedule/VLLoopHandler.h"
#include "framework/schedule/VLScheduleType.h"

class VLSchedule;

class VLBasicSchedule {
public:
    VLBasicSchedule(VLScheduleType type, const void* target, const VLLoopHandler& handler, int32_t priority,
                    bool paused);
    virtual ~VLBasicSchedule() = default;
    VLBasicSchedule(const VLBasicSchedule&) = delete;
    VLBasicSchedule& operator=(const VLBasicSchedule&) = delete;

    virtual void ReStart() {}
    virtual void Pasue() { m_Paused = true; }
    virtual void Resume() { m_Paused = false; }
    virtual void Update(float dlt);

    // Ends the registration: it forgets its target and handler and never calls anything again.
    virtual void Destroy();

    int32_t GetPriority() const { return m_Priority; }
    // Takes effect at the next sort, which only an add or a timer's priority change triggers.
    void SetPriority(int32_t priority) { m_Priority = priority; }
    bool IsPaused() const { return m_Paused; }
    void SetPaused(bool paused) { m_Paused = paused; }
    const VLLoopHandler& GetHandler() const { return m_LoopHandler; }
    VLScheduleType GetScheduleType() const { return m_ScheduleType; }
    const void* GetTarget() const { return m_Target; }
    int32_t ID() const { return m_ID; }
    // Marked for removal at the end of the current (or next) pass.
    bool IsDirty() const { return m_IsDirty; }

protected:
    VLScheduleType m_ScheduleType;
    const void* m_Target;
    VLLoopHandler m_LoopHandler;
    int32_t m_Priority;
    bool m_Paused;
    int32_t m_ID;
    bool m_IsDirty = false;

private:
    friend class VLSchedule;
    static inline int32_t s_NextID = 1; // process-wide; ids are never reused
};
