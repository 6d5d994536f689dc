// How long start-up spends turning table texts into records, and what a research-recipe lookup
// costs. Synthetic tables of the real layouts, sized above the game's content.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/assets/VLTextAsset.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XTeacbookMergeVoCfgMgr.h"

namespace {

std::string MonsterTable(int rows) {
    std::string text = "[";
    for (int i = 0; i < rows; ++i) {
        // Doubled braces print as single ones, and arguments fill the placeholders by position, so
        // a new field needs its argument at the matching place. The comma goes before a row, so
        // row 0 has none and zero rows still give a valid "[]".
        text += fmt::format(
            R"({}{{"id":{},"name":"怪物{}","assetID":{},"iconUrl":"M{}","spawnLevel":{},"weight":{},"time":120,)"
            R"("gold":{},"timeGold":{},"token":[{},{}],"likes":[],"skillID":0,"prestige":{},"teacbook":0,)"
            R"("task":false,"description":"一只普通的怪物"}})",
            i ? "," : "", 10000 + i, i, 60000 + i, i, i % 3, 10 + i % 50, 100 * i, 1000 * i, i, i + 1, 50 * i);
    }
    return text + "]";
}

std::string MergeTable(int rows) {
    std::string text = "[";
    for (int i = 0; i < rows; ++i) {
        // Material2 lies i / 10 above material1, so no two rows share a pair. Row 37 gets 9007 and
        // 9010, teacher 20002 and level 1.
        text += fmt::format(R"({}{{"id":{},"material1":{},"material2":{},"teacher":{},"teacherLevel":{},)"
                            R"("teacbook":{},"probability":0.5}})",
                            i ? "," : "", i + 1, 9000 + i % 10, 9000 + i % 10 + i / 10, i % 4 == 0 ? -1 : 20000 + i % 7,
                            i % 3 == 0 ? -1 : i % 3, 6000 + i);
    }
    return text + "]";
}

void BM_MonsterTableInit(benchmark::State& state) {
    eng::Log::SetLevel(eng::Log::Level::Error);
    VLTextAsset text("tables/10001", MonsterTable(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // Resetting in the loop keeps one pass's singletons out of the next; its cost is part of
        // the figure.
        eng::SingletonRegistry::ResetAll();
        benchmark::DoNotOptimize(XMonsterVoCfgMgr::SP()->Init(&text));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.Text().size()));
    eng::SingletonRegistry::ResetAll();
}
BENCHMARK(BM_MonsterTableInit)->Arg(40)->Arg(1000);

void BM_MergeTreeLookup(benchmark::State& state) {
    VLTextAsset text("tables/10007", MergeTable(200));
    XTeacbookMergeVoCfgMgr::SP()->Init(&text);
    XTeacbookMergeFindVo find;
    int i = 0;
    for (auto _ : state) {
        // Step i asks for the material pair of row i % 200: step 237 gives 9007 and 9010, as in
        // row 37. Teachers 20007 and 20008 and level 0 occur in no row, so some queries carry
        // values the table lacks.
        find.Material1 = 9000 + i % 10;
        find.Material2 = 9000 + i % 10 + (i / 10) % 20;
        find.Teacher = 20000 + i % 9;
        find.TeacherLevel = i % 3;
        benchmark::DoNotOptimize(XTeacbookMergeVoCfgMgr::SP()->GetConfig(find));
        ++i;
    }
    eng::SingletonRegistry::ResetAll();
}
BENCHMARK(BM_MergeTreeLookup);

} // namespace

BENCHMARK_MAIN();
