/*
 * Turns free desks into a shuffled queue and serves it from a per-frame tick. Spawn fills the
 * queue, and Tick takes the front desk when the current wait is over, asks XMonsterRandom for an
 * id and has the factory create the monster. One timer serves the whole queue, so it is restarted
 * after each desk rather than kept per desk.
 */
#include "game/room/spawn/XSpawnMonster.h"

#include <exception>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/schedule/VLBasicSchedule.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/utility/VLUtility.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XClassroomDeskMgr.h"
#include "game/room/monster/XMonsterFactroy.h"
#include "game/room/spawn/XMonsterRandom.h"
#include "game/room/spawn/XSchedulePriorityDefine.h"

namespace {
XClassroomDeskMgr* Desks() { return XGameManager::Exists() ? XGameManager::SP()->ClassroomDeskMgr() : nullptr; }
} // namespace

XSpawnMonster::XSpawnMonster() : m_Random(VLUtility::RandomSeed()) {
    m_CacheDesks.reserve(6);
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XSpawnMonster::Tick), this,
                                       XSchedulePriorityDefine::XSpawnMonster, true);
}

XSpawnMonster::~XSpawnMonster() {
    // The entry points at this object, so it has to go before the object does.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void XSpawnMonster::StartWait() {
    // The short first wait is used once per spawner; Clear does not bring it back.
    m_Time = 0.0f;
    if (!m_IsInit) {
        m_SpawnTime = FIRST_SPAWN_TIME;
        m_IsInit = true;
    } else {
        m_SpawnTime = VLUtility::SharedRandom().Range(MIN_SPAWN_TIME, MAX_SPAWN_TIME);
    }
}

void XSpawnMonster::Spawn() {
    XClassroomDeskMgr* desks = Desks();
    if (!desks) return;
    desks->GetClassroomDeskToCreateMonster(m_CacheDesks);
    if (m_CacheDesks.empty()) return;
    // Desks freed while others wait join the queue without restarting the wait.
    if (m_Spawns.empty()) StartWait();
    // Drawing without replacement shuffles the desks: from {3, 5, 8}, index 1 queues 5 and leaves
    // {3, 8}. The cache ends empty.
    while (!m_CacheDesks.empty()) {
        const auto at = static_cast<size_t>(m_Random.Range(0, static_cast<int32_t>(m_CacheDesks.size())));
        m_Spawns.push_back(m_CacheDesks[at]);
        m_CacheDesks.erase(m_CacheDesks.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void XSpawnMonster::Pause() {
    if (VLSchedule::Exists()) VLSchedule::SP()->PauseShcedule(VLLoopHandler(this, &XSpawnMonster::Tick), this);
}

void XSpawnMonster::Resume() {
    if (VLSchedule::Exists()) VLSchedule::SP()->ResumeShcedule(VLLoopHandler(this, &XSpawnMonster::Tick), this);
}

bool XSpawnMonster::IsPaused() const {
    if (!VLSchedule::Exists()) return true;
    auto entry = VLSchedule::SP()->Find(VLLoopHandler(const_cast<XSpawnMonster*>(this), &XSpawnMonster::Tick), this);
    return !entry || entry->IsPaused();
}

void XSpawnMonster::Clear() {
    if (XClassroomDeskMgr* desks = Desks()) {
        for (int32_t type : m_Spawns) desks->ChangeClassroomDeskState(type, XFurnitureDeskState::Null);
    }
    m_Spawns.clear();
}

void XSpawnMonster::Tick(float dlt) {
    if (m_Spawns.empty()) return;
    m_Time += dlt;
    // With a wait of 0.1 s and frames of 0.016 s, the sixth frame (0.096) still waits and the
    // seventh (0.112) spawns.
    if (!(m_Time > m_SpawnTime)) return;
    const int32_t desk = m_Spawns.front();
    m_Spawns.pop_front();
    const int32_t monsterID = XMonsterRandom::SP()->MonsterID();
    if (monsterID < 0) {
        // Nobody may come now; the desk stays reserved and waits for the pools to fill.
        if (!m_NoMonsterLogged) eng::Log::Warn("spawner: every monster pool is empty; desk {} waits", desk);
        m_NoMonsterLogged = true;
        m_Spawns.push_back(desk);
    } else {
        m_NoMonsterLogged = false;
        try {
            XMonsterFactroy::CreateWalkMonster(monsterID, desk);
        } catch (const std::exception& e) {
            eng::ErrorLog("spawner: monster {} for desk {}: {}", monsterID, desk, e.what());
            // The desk has already left the queue, so Clear could no longer free it; it is
            // released here.
            if (XClassroomDeskMgr* desks = Desks()) desks->ChangeClassroomDeskState(desk, XFurnitureDeskState::Null);
        }
    }
    if (!m_Spawns.empty()) StartWait();
}
