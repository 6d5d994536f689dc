// The work-task save record ("XTaskData.vl"). Owned by the task data manager, which alone
// changes the list. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/userdata/XObscured.h"

class XUserDataJson;
class XUserDataFactroy;
class XTaskDataMgr;

class XTaskWorkPo {
public:
    int32_t TaskID() const { return m_TaskID; }
    int64_t TaskTime() const { return m_TaskTime; }
    int32_t TaskState() const { return m_TaskState; }
    bool IsSpeed() const { return m_IsSpeed; }
    const std::vector<int32_t>& Teachers() const { return m_Teachers; }
    void SetTaskID(int32_t value) { m_TaskID = value; }
    void SetTaskTime(int64_t value) { m_TaskTime = value; }
    void SetTaskState(int32_t value) { m_TaskState = value; }
    void SetIsSpeed(bool value) { m_IsSpeed = value; }
    void SetTeachers(std::vector<int32_t> value) { m_Teachers = std::move(value); }

    bool operator==(const XTaskWorkPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    int32_t m_TaskID = 0;
    int64_t m_TaskTime = -1; // start time, -1 when not started
    int32_t m_TaskState = 0; // 0 offered, 1 running, higher values finished
    bool m_IsSpeed = false;
    std::vector<int32_t> m_Teachers; // teacher ids sent on the task
};

class XTaskPo {
public:
    const std::string& UUID() const { return m_UUID; }
    int32_t TaskWorkCount() const { return m_TaskWorkCount; }
    const std::vector<std::shared_ptr<XTaskWorkPo>>& TaskWorks() const { return m_TaskWorks; }

    bool operator==(const XTaskPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    friend class XTaskDataMgr;
    std::string m_UUID;
    int32_t m_TaskWorkCount = 0;                           // work tasks used today
    std::vector<std::shared_ptr<XTaskWorkPo>> m_TaskWorks; // the offered tasks in order
};
