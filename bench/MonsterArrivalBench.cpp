// What monster arrival costs: splitting the shipped monster rows into the arrival pools (the
// rebuild after a prestige change, without player data, so no row can still drop a token) and
// drawing the next monster (each arrival). Reports; never fails the build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SingletonRegistry.h"
#include "game/config/XDBConfigManager.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/launch/AppLoad.h"
#include "game/room/spawn/XMonsterRandom.h"

namespace {

std::vector<const XMonsterVo*> ShippedRows() {
    eng::Log::SetLevel(eng::Log::Level::Error);
    eng::SingletonRegistry::ResetAll();
    eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
    AppLoad::LoadResConfig("GlobalAssets");
    XDBConfigManager::Init();
    AppLoad::LoadDBConfig();
    std::vector<const XMonsterVo*> rows;
    for (const auto& [id, vo] : XMonsterVoCfgMgr::SP()->ItemTable()) rows.push_back(vo);
    return rows;
}

void BM_MonsterPoolRebuild(benchmark::State& state) {
    const auto rows = ShippedRows();
    std::vector<const XMonsterVo*> fewer(rows.begin(), rows.end() - 1);
    XMonsterRandom random;
    bool flip = false;
    for (auto _ : state) {
        // Alternating counts, so every call rebuilds.
        benchmark::DoNotOptimize(random.Refresh(flip ? rows : fewer));
        flip = !flip;
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    eng::SingletonRegistry::ResetAll();
}
BENCHMARK(BM_MonsterPoolRebuild);

void BM_MonsterDraw(benchmark::State& state) {
    const auto rows = ShippedRows();
    XMonsterRandom random;
    random.Refresh(rows);
    for (auto _ : state) benchmark::DoNotOptimize(random.MonsterID());
    eng::SingletonRegistry::ResetAll();
}
BENCHMARK(BM_MonsterDraw);

} // namespace

BENCHMARK_MAIN();
