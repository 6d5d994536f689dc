#include "framework/schedule/VLBasicSchedule.h"

VLBasicSchedule::VLBasicSchedule(VLScheduleType type, const void* target, const VLLoopHandler& handler,
                                 int32_t priority, bool paused)
    : m_ScheduleType(type), m_Target(target), m_LoopHandler(handler), m_Priority(priority), m_Paused(paused),
      m_ID(s_NextID++) {}

void VLBasicSchedule::Update(float dlt) {
    // A destroyed registration may still be held (and poked) by its former owner.
    if (m_LoopHandler) m_LoopHandler(dlt);
}

void VLBasicSchedule::Destroy() {
    m_Target = nullptr;
    m_LoopHandler.Reset();
}
