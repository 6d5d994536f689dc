// Monster arrival: reserves every free classroom desk, queues them in random order and, after a
// short random wait each (0.1 s the very first time, then 0.2-5 s), creates one walking monster
// per queued desk. A per-frame scheduler entry at priority 10000, created paused; the room's
// normal mode resumes it. Owned by the game manager; main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Random.h"

class XSpawnMonster {
public:
    static constexpr float FIRST_SPAWN_TIME = 0.1f;
    static constexpr float MIN_SPAWN_TIME = 0.2f;
    static constexpr float MAX_SPAWN_TIME = 5.0f;

    XSpawnMonster();
    ~XSpawnMonster();
    XSpawnMonster(const XSpawnMonster&) = delete;
    XSpawnMonster& operator=(const XSpawnMonster&) = delete;

    // Reserves the free desks and queues them behind those already waiting.
    void Spawn();
    void Pause();
    void Resume();
    // Frees every queued desk and empties the queue.
    void Clear();

    const std::deque<int32_t>& Queue() const { return m_Spawns; }
    float Time() const { return m_Time; }
    float SpawnTime() const { return m_SpawnTime; }
    bool IsInit() const { return m_IsInit; }
    bool IsPaused() const;
    eng::Random& RandomOf() { return m_Random; }

private:
    void Tick(float dlt);
    void StartWait();

    std::deque<int32_t> m_Spawns;
    eng::Random m_Random;
    std::vector<int32_t> m_CacheDesks;
    float m_Time = 0.0f;
    float m_SpawnTime = 0.0f;
    bool m_IsInit = false;
    bool m_NoMonsterLogged = false;
};
