/*
 * Keeps the work-task record in memory and saves it after changes. Init loads the file or falls
 * back to a starting record, then registers SaveCheck with the scheduler and the flush handlers.
 * WorkTaskStart only raises m_IsDirty, so several changes between two checks end in one write.
 */
#include "game/userdata/XTaskDataMgr.h"

#include <stdexcept>

#include "framework/save/VLSaveData.h"
#include "framework/schedule/VLSchedule.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XSaveRecovery.h"
#include "game/userdata/XUserDataFactroy.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataJson.h"

XTaskDataMgr::~XTaskDataMgr() {
    // Both callbacks hold this, so they must go before the object does; the Exists checks cover
    // singletons that are already gone.
    if (XDataManager::Exists()) XDataManager::SP()->RemoveFlushHandler(m_FlushId);
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void XTaskDataMgr::Init() {
    std::shared_ptr<XTaskPo> po;
    auto outcome = XSaveRecovery::Load(*VLSaveData::SP(), FILE_NAME, po);
    m_TaskPo = po ? po : XUserDataFactroy::CreateXTaskPo();
    // SaveCheck would not write here because m_IsDirty is still false, so a record that was not
    // loaded normally is queued directly.
    if (outcome != XSaveRecovery::Outcome::Loaded) ThreadSaveData();
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XTaskDataMgr::SaveCheck), this,
                                       VLSchedule::DEFAULT_ENTRY_PRIORITY, false);
    m_FlushId = XDataManager::SP()->AddFlushHandler([this] { SaveCheck(0.0f); });
}

void XTaskDataMgr::SaveCheck(float) {
    if (m_IsDirty) ThreadSaveData();
}

void XTaskDataMgr::ThreadSaveData() {
    XDataManager::SP()->SaveData({FILE_NAME, XUserDataJson::ToText(*m_TaskPo)});
    m_IsDirty = false;
}

void XTaskDataMgr::WorkTaskStart(size_t taskIndex, const std::vector<int32_t>& teacherList) {
    auto& tasks = m_TaskPo->m_TaskWorks;
    if (taskIndex >= tasks.size()) throw std::out_of_range("WorkTaskStart: no task at " + std::to_string(taskIndex));
    auto& task = *tasks[taskIndex];
    task.SetTaskState(1);
    task.SetTaskTime(XUserDataHooks::Now());
    task.SetTeachers(teacherList);
    m_IsDirty = true;
}
