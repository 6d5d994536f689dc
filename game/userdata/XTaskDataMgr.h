// Owner of the work-task record at run time, with its per-frame save check. The work-task rules
// change the offered tasks through MutableTaskWorks and then call SaveData. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "framework/utility/VLSingleton.h"
#include "game/userdata/XTaskPo.h"

class XTaskDataMgr : public VLSingleton<XTaskDataMgr> {
public:
    static constexpr const char* FILE_NAME = "XTaskData.vl";

    static XTaskPo* TaskPo() { return Exists() && SP()->m_TaskPo ? SP()->m_TaskPo.get() : nullptr; }

    void Init();
    void SaveCheck(float dt);

    int32_t TaskWorkCount() const { return m_TaskPo->TaskWorkCount(); }
    // Deliberately does not mark the record dirty (the caller saves with its other changes).
    void SetTaskWorkCount(int32_t value) { m_TaskPo->m_TaskWorkCount = value; }
    const std::vector<std::shared_ptr<XTaskWorkPo>>& TaskWorks() const { return m_TaskPo->TaskWorks(); }
    std::vector<std::shared_ptr<XTaskWorkPo>>& MutableTaskWorks() { return m_TaskPo->m_TaskWorks; }
    void SaveData() { m_IsDirty = true; }
    bool IsDirty() const { return m_IsDirty; }
    void WorkTaskStart(size_t taskIndex, const std::vector<int32_t>& teacherList);
    void ThreadSaveData();

private:
    friend class VLSingleton<XTaskDataMgr>;
    XTaskDataMgr() = default;
    ~XTaskDataMgr();

    std::shared_ptr<XTaskPo> m_TaskPo;
    bool m_IsDirty = false;
    int m_FlushId = 0;
};
