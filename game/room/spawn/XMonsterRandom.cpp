/*
 * Draws the id of the next monster from pools of config rows that pass the refresh filter. Refresh
 * splits those rows into a token pool and a normal pool, divides the normal one by spawn level and
 * sets the probability of each. MonsterID then makes its weighted draws from that prepared state.
 * Init has to run first: it fills the pools and hooks up the timer and the prestige event that
 * keep them current.
 */
#include "game/room/spawn/XMonsterRandom.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XMonsterVo.h"
#include "game/event/XEventManager.h"
#include "game/room/spawn/XMonsterSpawnLevel.h"

XMonsterRandom::XMonsterRandom()
    : m_PoolRandom(VLUtility::RandomSeed()), m_MonsterRandom(VLUtility::RandomSeed()),
      m_NormalLevelRandom(VLUtility::RandomSeed()) {}

// Without Init nothing was registered, so there is nothing to undo. The singletons are tested
// first because they may already be gone at shutdown.
XMonsterRandom::~XMonsterRandom() {
    if (!m_IsInit) return;
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XMonsterRandom::OnPrestige), XEvent::CB_Prestige);
}

void XMonsterRandom::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    Refresh();
    t_CurTime = eng::Time::RealtimeSinceStartup();
    VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &XMonsterRandom::Check), this, 1.0f, false);
    XEventManager::AddEvent(XEventManager::XEventHandler(this, &XMonsterRandom::OnPrestige), XEvent::CB_Prestige);
}

// Only sets a flag; the pools are rebuilt at the next Check, not inside the event dispatch.
void XMonsterRandom::OnPrestige(const VLArgs&) { m_ForceRefresh = true; }

// A forced refresh skips the wait and also restarts the REFRESH_TIME interval.
void XMonsterRandom::Check(float) {
    const double now = eng::Time::RealtimeSinceStartup();
    if (m_ForceRefresh) {
        m_ForceRefresh = false;
    } else if (now - t_CurTime < REFRESH_TIME) {
        return;
    }
    Refresh();
    t_CurTime = now;
}

bool XMonsterRandom::Refresh() { return Refresh(m_RUMonsterFilter.FilterRefreshMonster()); }

// The curves meet the fixed shares at the upper end: at 100 rows A is 20 - 70 + 80 = 30%, C is
// about 25% and B takes the remaining 45%. C starts from about zero at 65 rows, where A is 42.95%.
XMonsterRandom::LevelShares XMonsterRandom::LevelProbability(int32_t eligibleCount) {
    LevelShares s;
    const float n = static_cast<float>(eligibleCount);
    if (eligibleCount > 100) {
        s.A = 0.3f;
        s.C = 0.25f;
    } else {
        // The designers' fitted curves, in single precision as they were tuned.
        s.A = (0.002f * n * n - 0.7f * n + 80.0f) * 0.01f;
        s.C = eligibleCount < 65 ? 0.0f : (163.0f * n / 28.0f - 13.0f * n * n / 420.0f - 247.61905f) * 0.01f;
    }
    s.B = 1.0f - s.A - s.C;
    return s;
}

bool XMonsterRandom::Refresh(const std::vector<const XMonsterVo*>& eligible) {
    ++m_RebuildCount;
    // The flag lets a first list that is empty through; its size would otherwise match the still
    // empty member and the probabilities would stay unset.
    if (m_HasRefreshed && m_RefreshMonsters.size() == eligible.size()) return false;
    m_HasRefreshed = true;
    m_RefreshMonsters = eligible;
    m_RUMonsterFilter.FilterTokenMonster(m_RefreshMonsters, m_TokenPool, m_NormalPool);

    const float count = static_cast<float>(m_RefreshMonsters.size());
    // The token share of the eligible rows sets the token probability: capped above the upper
    // limit, used as it is between the limits, and raised to the guarantee when small but not
    // zero.
    const float x = static_cast<float>(m_TokenPool.size()) / count;
    if (x > TOKENPOOLPROBABILITY) {
        m_TokenPoolProbability = TOKENPOOLPROBABILITY;
        std::vector<const XMonsterVo*> copy = std::move(m_TokenPool);
        m_TokenPool.clear();
        const auto keep = static_cast<size_t>(std::floor(count * TOKENPOOLPROBABILITY));
        for (size_t i = 0; i < keep && !copy.empty(); ++i) {
            const auto at = static_cast<size_t>(m_PoolRandom.Range(0, static_cast<int32_t>(copy.size())));
            m_TokenPool.push_back(copy[at]);
            // Drawing without replacement keeps a row from entering the token pool twice.
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(at));
        }
        // Surplus token rows become normal ones, so this must come before the split by level
        // below.
        m_NormalPool.insert(m_NormalPool.end(), copy.begin(), copy.end());
    } else if (x > TOKENGUARANTEEPROBABILITY) {
        m_TokenPoolProbability = x;
    } else if (x > 0.0f) {
        m_TokenPoolProbability = TOKENGUARANTEEPROBABILITY;
    } else {
        m_TokenPoolProbability = 0.0f; // no token rows, or no rows at all (x is not a number)
    }

    m_NormalAPool.clear();
    m_NormalBPool.clear();
    m_NormalCPool.clear();
    for (const XMonsterVo* vo : m_NormalPool) {
        switch (static_cast<XMonsterSpawnLevel>(vo->SpawnLevel())) {
        case XMonsterSpawnLevel::A: m_NormalAPool.push_back(vo); break;
        case XMonsterSpawnLevel::B: m_NormalBPool.push_back(vo); break;
        case XMonsterSpawnLevel::C: m_NormalCPool.push_back(vo); break;
        default: break; // another level arrives through no pool
        }
    }
    const LevelShares s = LevelProbability(static_cast<int32_t>(m_RefreshMonsters.size()));
    m_NormalLevelAProbability = s.A;
    m_NormalLevelBProbability = s.B;
    m_NormalLevelCProbability = s.C;
    return true;
}

const std::vector<const XMonsterVo*>& XMonsterRandom::LevelPool(int level) const {
    switch (level) {
    case 0: return m_NormalAPool;
    case 1: return m_NormalBPool;
    default: return m_NormalCPool;
    }
}

const XMonsterVo* XMonsterRandom::Pick(const std::vector<const XMonsterVo*>& pool) {
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(m_MonsterRandom.Range(0, static_cast<int32_t>(pool.size())))];
}

int32_t XMonsterRandom::MonsterID() {
    const double r = m_PoolRandom.NextDouble();
    if (r < m_TokenPoolProbability && !m_TokenPool.empty()) {
        t_MonsterVo = Pick(m_TokenPool);
    } else {
        const double s = m_NormalLevelRandom.NextDouble();
        if (s < m_NormalLevelCProbability && !m_NormalCPool.empty()) {
            t_MonsterVo = Pick(m_NormalCPool);
        } else if (s < m_NormalLevelBProbability && !m_NormalBPool.empty()) {
            t_MonsterVo = Pick(m_NormalBPool);
        } else {
            t_MonsterVo = Pick(m_NormalAPool);
        }
    }
    // Pick gives null for an empty pool, which replaces the row of the previous call and comes out
    // as -1.
    return t_MonsterVo ? t_MonsterVo->ID() : -1;
}
