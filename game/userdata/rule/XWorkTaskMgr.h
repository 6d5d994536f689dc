// Work tasks: the per-level pools of tasks the player's prestige has unlocked, the draw of a new
// task for a slot, start, video speed-up, completion by the clock, collection and the daily
// count reset. Static; three generators seeded from the OS on first use. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"

class XWorkTaskVo;
class XTaskWorkPo;

class XWorkTaskMgr {
public:
    static constexpr int FIRST_SLOT_LEVEL = 4;

    static void Init();
    static void InitWorkTaskRandomList(int64_t prestige);
    static void UpdateWorkTaskRandomList() { m_IsPrestigeDirty = true; }
    static const XWorkTaskVo* RandomWorkTask(int taskLevel);
    static const XWorkTaskVo* RandomWorkTask();
    // The task a slot gets: slot 0 from level 4, the others from a random level.
    static const XWorkTaskVo* RandomWorkTaskForSlot(int taskIndex);
    // The five first-run tasks for prestige 0.
    static std::vector<std::shared_ptr<XTaskWorkPo>> CreateFirstTaskWorks();

    static void WorkTaskStart(int taskIndex, const std::vector<int32_t>& teachers);
    static void WorkTaskSpeedUp(int taskIndex);
    static void WorkTaskChange(int taskIndex);
    static void WorkTaskReceive(int taskIndex);
    static void OfflineCalculate(int64_t now);
    static void calculateWorkTaskt24Hour();
    static float CalculateWorkTaskIncome(const XTaskWorkPo& task);

    static const std::vector<const XWorkTaskVo*>& Pool(int level);
    static eng::Random& SuccessGenerator();
    static void Reset();

private:
    static int judgeWorkTaskSuccess(const XTaskWorkPo& task, const XWorkTaskVo& vo);
    static void BuildPools(int64_t prestige);

    static inline bool m_IsPrestigeDirty = false;
    static inline bool m_PoolsBuilt = false;
};
