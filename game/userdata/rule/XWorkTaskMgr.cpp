/*
 * Runs the work task slots of the task record. A slot waits in state 0, runs in state 1 and ends
 * in state 2 or 3, and collecting the reward draws a new task and returns it to 0. New tasks come
 * from per-level pools holding the configs that the prestige unlocks, rebuilt at the next draw
 * after a prestige change. Each slot's config is also cached by index, so a redraw has to update
 * the cache together with the record.
 */
#include "game/userdata/rule/XWorkTaskMgr.h"

#include <array>
#include <map>
#include <optional>

#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XWorkTaskVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/cmd/XPrestigeCMD.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XRandomUtil.h"

namespace {
// The index drawn is used as the pool level: 0 at about 55%, 1 at 26%, 2 at 12% and 3 at 7%. Level
// 4 is not among them; slot 0 asks for it directly.
constexpr std::array<double, 4> RANDOM_LEVELS{0.550000011920929, 0.25999999046325684, 0.11999999731779099,
                                              0.07000000029802322};
std::optional<eng::Random> g_Level, g_Pick, g_Success;
std::map<int, std::vector<const XWorkTaskVo*>> g_Pools;
// Slot index to config. An entry is null when the saved task ID is not in the table.
std::map<int, const XWorkTaskVo*> g_SlotVos;

// Each kind of draw has its own generator, so a success roll does not shift the sequence of levels
// or task picks.
eng::Random& Gen(std::optional<eng::Random>& r) {
    if (!r) r.emplace(eng::Random::CryptoSeed());
    return *r;
}
// Without player data this is 0, which unlocks just the tasks whose lock value is 0 or less.
int64_t PlayerPrestige() {
    XMainUD* ud = XMainDataMgr::MainUD();
    return ud ? ud->Prestige() : 0;
}
// The cached config wins. On a miss or a cached null the slot's task ID is looked up again, and an
// index outside the slot list then gives null.
const XWorkTaskVo* SlotVo(int taskIndex) {
    auto it = g_SlotVos.find(taskIndex);
    if (it != g_SlotVos.end() && it->second) return it->second;
    const auto& works = XTaskDataMgr::SP()->TaskWorks();
    if (taskIndex < 0 || static_cast<size_t>(taskIndex) >= works.size()) return nullptr;
    return XWorkTaskVoCfgMgr::SP()->GetConfig(works[static_cast<size_t>(taskIndex)]->TaskID());
}
// Null stands for both a missing record and an index out of range, so callers need a single check
// before they touch the slot.
std::shared_ptr<XTaskWorkPo> Slot(int taskIndex) {
    if (!XTaskDataMgr::Exists() || !XTaskDataMgr::TaskPo()) return nullptr;
    const auto& works = XTaskDataMgr::SP()->TaskWorks();
    if (taskIndex < 0 || static_cast<size_t>(taskIndex) >= works.size()) return nullptr;
    return works[static_cast<size_t>(taskIndex)];
}
} // namespace

eng::Random& XWorkTaskMgr::SuccessGenerator() { return Gen(g_Success); }

void XWorkTaskMgr::Reset() {
    // The generators too: a start after a reset draws fresh seeds, as a new process does.
    g_Level.reset();
    g_Pick.reset();
    g_Success.reset();
    g_Pools.clear();
    g_SlotVos.clear();
    m_PoolsBuilt = false;
    m_IsPrestigeDirty = false;
}

// Each level from 0 to WorkTaskLevel() - 1 gets an entry, even an empty one. A lock value equal to
// the prestige counts as unlocked: a task locked at 500 enters its pool at exactly 500.
void XWorkTaskMgr::BuildPools(int64_t prestige) {
    g_Pools.clear();
    auto* cfg = XWorkTaskVoCfgMgr::SP();
    for (int level = 0; level < cfg->WorkTaskLevel(); ++level) {
        auto& pool = g_Pools[level];
        for (const XWorkTaskVo* vo : cfg->WorkTaskLevelGroup(level))
            if (vo->LockValue() <= prestige) pool.push_back(vo);
    }
    m_PoolsBuilt = true;
}

// Once the pools exist the argument is ignored. A later prestige change goes through
// UpdateWorkTaskRandomList, which makes the next draw rebuild them.
void XWorkTaskMgr::InitWorkTaskRandomList(int64_t prestige) {
    if (!m_PoolsBuilt) BuildPools(prestige);
}

// Needs the task record loaded. It rebuilds the pools even when they exist, which replaces the
// prestige 0 pools left by CreateFirstTaskWorks.
void XWorkTaskMgr::Init() {
    g_SlotVos.clear();
    const auto& works = XTaskDataMgr::SP()->TaskWorks();
    for (size_t i = 0; i < works.size(); ++i)
        g_SlotVos[static_cast<int>(i)] = XWorkTaskVoCfgMgr::SP()->GetConfig(works[i]->TaskID());
    BuildPools(PlayerPrestige());
    m_IsPrestigeDirty = false;
}

// Asking for an unknown level adds an empty pool for it. The reference lasts until the pools are
// next cleared, so do not keep it across a draw.
const std::vector<const XWorkTaskVo*>& XWorkTaskMgr::Pool(int level) { return g_Pools[level]; }

const XWorkTaskVo* XWorkTaskMgr::RandomWorkTask(int taskLevel) {
    // Rebuilding here rather than at each prestige change means several changes between two draws
    // cost one rebuild.
    if (m_IsPrestigeDirty || !m_PoolsBuilt) {
        m_IsPrestigeDirty = false;
        BuildPools(PlayerPrestige());
    }
    const auto& pool = g_Pools[taskLevel];
    if (pool.empty()) return nullptr;
    // The pick relies on Range leaving out its upper bound: a pool of 3 needs an index from 0 to
    // 2.
    return pool[static_cast<size_t>(Gen(g_Pick).Range(0, static_cast<int32_t>(pool.size())))];
}

const XWorkTaskVo* XWorkTaskMgr::RandomWorkTask() {
    return RandomWorkTask(XRandomUtil::RandomDoubleToIndex(Gen(g_Level), RANDOM_LEVELS));
}

const XWorkTaskVo* XWorkTaskMgr::RandomWorkTaskForSlot(int taskIndex) {
    return taskIndex == 0 ? RandomWorkTask(FIRST_SLOT_LEVEL) : RandomWorkTask();
}

std::vector<std::shared_ptr<XTaskWorkPo>> XWorkTaskMgr::CreateFirstTaskWorks() {
    // The pools must exist before the loop, or the first draw would build them from the current
    // player's prestige instead of 0.
    BuildPools(0);
    std::vector<std::shared_ptr<XTaskWorkPo>> works;
    for (int i = 0; i < XDefine::WorkTaskNum; ++i) {
        auto po = std::make_shared<XTaskWorkPo>();
        if (const XWorkTaskVo* vo = RandomWorkTaskForSlot(i)) po->SetTaskID(vo->ID());
        // -1 marks a slot that has no start time. XSavedTimes counts stamps above 0 only, so
        // neither this nor the 0 of a redrawn slot affects it.
        po->SetTaskTime(-1);
        works.push_back(po);
    }
    return works;
}

void XWorkTaskMgr::WorkTaskStart(int taskIndex, const std::vector<int32_t>& teachers) {
    auto* data = XTaskDataMgr::SP();
    // The count limits starts, not tasks running at once: collecting a reward does not lower it,
    // and calculateWorkTaskt24Hour sets it back to 0.
    if (data->TaskWorkCount() >= XDefine::WorkTaskCount) return;
    auto slot = Slot(taskIndex);
    // A slot that is not waiting would be started twice and count twice; refuse it.
    if (!slot || slot->TaskState() != 0) return;
    data->SetTaskWorkCount(data->TaskWorkCount() + 1);
    data->WorkTaskStart(static_cast<size_t>(taskIndex), teachers);
    XMainUD* ud = XMainDataMgr::MainUD();
    // These marks are taken off in WorkTaskReceive, which goes by the teacher list stored in the
    // slot.
    for (int32_t id : teachers)
        if (auto t = ud->GetTeacherPo(id)) t->SetIsWorkTask(true);
    ud->SaveData();
    XEventManager::SendEvent(XEvent::CB_WorkTaskStart,
                             VLArgs::Of(taskIndex, std::make_shared<std::vector<int32_t>>(teachers)));
}

// Returns the slot's next state, 2 for success and 3 for failure. The chance is in parts of 10000,
// so 6500 succeeds on rolls 0 to 6499, about 65%. Teachers the player no longer has add no stars.
int XWorkTaskMgr::judgeWorkTaskSuccess(const XTaskWorkPo& task, const XWorkTaskVo& vo) {
    std::vector<int> stars;
    XMainUD* ud = XMainDataMgr::MainUD();
    for (int32_t id : task.Teachers())
        if (auto t = ud->GetTeacherPo(id)) stars.push_back(t->StarLevel());
    int chance = XCalculationFormula::WorkTaskSuccessChance(vo.Probability(), stars);
    return SuccessGenerator().Range(0, 10000) < chance ? 2 : 3;
}

void XWorkTaskMgr::WorkTaskSpeedUp(int taskIndex) {
    auto slot = Slot(taskIndex);
    const XWorkTaskVo* vo = SlotVo(taskIndex);
    if (!slot || !vo || slot->TaskState() != 1) return;
    auto r = XCalculationFormula::WorkTaskSpeedUp(slot->TaskTime(), vo->Time(), XUserDataHooks::Now());
    // The roll is made only when the speed-up finishes the task. Otherwise the slot stays in state
    // 1 with the start time the formula returns.
    if (r.complete) slot->SetTaskState(judgeWorkTaskSuccess(*slot, *vo));
    slot->SetTaskTime(r.taskTime);
    slot->SetIsSpeed(true);
    XTaskDataMgr::SP()->SaveData();
    XEventManager::SendEvent(XEvent::CB_WorkTaskRefresh, VLArgs::Of(taskIndex));
}

// Uses the teachers' configured levels, not the star levels that the success roll uses. It reads
// the slot's teachers and state, so it must run before WorkTaskChange clears them.
float XWorkTaskMgr::CalculateWorkTaskIncome(const XTaskWorkPo& task) {
    std::vector<int> levels;
    for (int32_t id : task.Teachers())
        if (const XTeacherVo* t = XTeacherVoCfgMgr::SP()->GetConfig(id)) levels.push_back(t->Level());
    return XCalculationFormula::WorkTaskIncomeFactor(levels, task.TaskState() == 3);
}

void XWorkTaskMgr::WorkTaskChange(int taskIndex) {
    auto slot = Slot(taskIndex);
    if (!slot) return;
    // A level whose pool is empty keeps the slot's old task rather than leaving it blank.
    if (const XWorkTaskVo* vo = RandomWorkTaskForSlot(taskIndex)) {
        slot->SetTaskID(vo->ID());
        // SlotVo trusts this cache before the record, so leaving it out would pay and time the new
        // task by the old config.
        g_SlotVos[taskIndex] = vo;
    }
    slot->SetTaskTime(0);
    slot->SetTaskState(0);
    slot->SetIsSpeed(false);
    slot->SetTeachers({});
    XTaskDataMgr::SP()->SaveData();
    XEventManager::SendEvent(XEvent::CB_WorkTaskRefresh, VLArgs::Of(taskIndex));
}

void XWorkTaskMgr::WorkTaskReceive(int taskIndex) {
    auto slot = Slot(taskIndex);
    const XWorkTaskVo* vo = SlotVo(taskIndex);
    // Only a finished task pays; a second receive of the same slot would pay again.
    if (!slot || !vo || (slot->TaskState() != 2 && slot->TaskState() != 3)) return;
    // The factor is taken first because the redraw at the end empties the teacher list and resets
    // the state it depends on.
    float factor = CalculateWorkTaskIncome(*slot);
    XMainUD* ud = XMainDataMgr::MainUD();
    // Gold is computed from the prestige held before this task's own prestige reward; swapping the
    // two lines could change the amount.
    if (vo->Gold() > 0) XGoldCMD::Execute(XCalculationFormula::WorkTaskGoldReward(factor, ud->Prestige(), vo->Gold()));
    if (vo->Prestige() > 0) XPrestigeCMD::Execute(XCalculationFormula::WorkTaskPrestigeReward(factor, vo->Prestige()));
    // Items and counts are parallel lists and the shorter one ends the loop: three items with two
    // counts give the first two.
    for (size_t i = 0; i < vo->Items().size() && i < vo->ItemsNum().size(); ++i)
        XMaterialMgr::AddMaterial(vo->Items()[i], vo->ItemsNum()[i]);
    // The teachers have to be freed before WorkTaskChange, which empties the list walked here.
    for (int32_t id : slot->Teachers())
        if (auto t = ud->GetTeacherPo(id)) t->SetIsWorkTask(false);
    ud->SaveData();
    WorkTaskChange(taskIndex);
    XEventManager::SendEvent(XEvent::CB_WorkTaskReceive, VLArgs());
}

void XWorkTaskMgr::OfflineCalculate(int64_t now) {
    if (!XTaskDataMgr::Exists() || !XTaskDataMgr::TaskPo()) return;
    const auto& works = XTaskDataMgr::SP()->TaskWorks();
    bool changed = false;
    for (size_t i = 0; i < works.size(); ++i) {
        const auto& slot = works[i];
        if (slot->TaskState() != 1) continue;
        const XWorkTaskVo* vo = SlotVo(static_cast<int>(i));
        if (!vo) continue;
        // A task started at 1000 with a time of 600 completes once now reaches 1600. A start later
        // than now gives a negative difference, so the slot keeps running.
        if (now - slot->TaskTime() >= vo->Time()) {
            slot->SetTaskState(2);
            changed = true;
            XEventManager::SendEvent(XEvent::CB_WorkTaskComplete, VLArgs::Of(static_cast<int32_t>(i)));
        }
    }
    // The completion must survive a restart, or the clock would complete it again.
    if (changed) XTaskDataMgr::SP()->SaveData();
}

// Clears the count of starts and leaves the slots alone, so a task begun the day before still runs
// to its end. XTimeMgr calls it at most once per tick.
void XWorkTaskMgr::calculateWorkTaskt24Hour() {
    if (!XTaskDataMgr::Exists() || !XTaskDataMgr::TaskPo()) return;
    XTaskDataMgr::SP()->SetTaskWorkCount(0);
    XTaskDataMgr::SP()->SaveData();
    XEventManager::SendEvent(XEvent::CB_WorkTask24Hour, VLArgs());
}
