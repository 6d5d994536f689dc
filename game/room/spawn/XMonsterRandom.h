// Which monster arrives next: weighted pools of the monsters the player may receive now (a token
// pool of monsters that can still drop a missing token, and three level pools), rebuilt at most
// one second after a prestige change and at least once an hour. Process-wide singleton; Init
// after the player data is loaded. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "framework/utility/VLSingleton.h"
#include "game/room/spawn/XRUMonsterFilter.h"

class VLArgs;
class XMonsterVo;

class XMonsterRandom : public VLSingleton<XMonsterRandom> {
public:
    static constexpr float REFRESH_TIME = 3600.0f;
    static constexpr float TOKENPOOLPROBABILITY = 0.3f;
    static constexpr float TOKENGUARANTEEPROBABILITY = 0.02f;

    XMonsterRandom();
    ~XMonsterRandom();

    // Builds the pools, starts the one-second check and listens to prestige changes. A second
    // call does nothing.
    void Init();
    // Draws a monster id; -1 when the chosen pool is empty.
    int32_t MonsterID();

    // The level shares for N eligible rows: A, B, C.
    struct LevelShares {
        float A = 0.0f, B = 0.0f, C = 0.0f;
    };
    static LevelShares LevelProbability(int32_t eligibleCount);

    // Rebuilds from the given eligible rows (the filters' answer); false when the count did not
    // change and the old pools stay.
    bool Refresh(const std::vector<const XMonsterVo*>& eligible);
    // Rebuilds from the filters.
    bool Refresh();

    const std::vector<const XMonsterVo*>& RefreshMonsters() const { return m_RefreshMonsters; }
    const std::vector<const XMonsterVo*>& TokenPool() const { return m_TokenPool; }
    const std::vector<const XMonsterVo*>& NormalPool() const { return m_NormalPool; }
    const std::vector<const XMonsterVo*>& LevelPool(int level) const;
    float TokenPoolProbability() const { return m_TokenPoolProbability; }
    LevelShares NormalLevelProbability() const {
        return {m_NormalLevelAProbability, m_NormalLevelBProbability, m_NormalLevelCProbability};
    }
    const XMonsterVo* LastMonsterVo() const { return t_MonsterVo; }
    bool ForceRefreshPending() const { return m_ForceRefresh; }
    int32_t RebuildCount() const { return m_RebuildCount; }
    // The three generators (tests seed them).
    eng::Random& PoolRandom() { return m_PoolRandom; }
    eng::Random& MonsterRandom() { return m_MonsterRandom; }
    eng::Random& NormalLevelRandom() { return m_NormalLevelRandom; }

private:
    void Check(float dlt);
    void OnPrestige(const VLArgs& args);
    const XMonsterVo* Pick(const std::vector<const XMonsterVo*>& pool);

    XRUMonsterFilter m_RUMonsterFilter;
    eng::Random m_PoolRandom;
    eng::Random m_MonsterRandom;
    eng::Random m_NormalLevelRandom;
    std::vector<const XMonsterVo*> m_RefreshMonsters;
    bool m_HasRefreshed = false;
    std::vector<const XMonsterVo*> m_TokenPool;
    std::vector<const XMonsterVo*> m_NormalPool;
    float m_TokenPoolProbability = 0.0f;
    float m_NormalLevelAProbability = 0.0f;
    float m_NormalLevelBProbability = 0.0f;
    float m_NormalLevelCProbability = 0.0f;
    std::vector<const XMonsterVo*> m_NormalAPool;
    std::vector<const XMonsterVo*> m_NormalBPool;
    std::vector<const XMonsterVo*> m_NormalCPool;
    const XMonsterVo* t_MonsterVo = nullptr;
    double t_CurTime = 0.0;
    bool m_ForceRefresh = false;
    bool m_IsInit = false;
    int32_t m_RebuildCount = 0;
};
