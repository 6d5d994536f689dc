// What one frame of the scheduler costs with the game's kind of load: a thousand per-frame entries,
// a thousand timers, and owners coming and going (registration churn with its removal pass).
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/schedule/VLSchedule.h"

namespace {

struct Owner {
    long calls = 0;
    void Tick(float) { ++calls; }
    VLLoopHandler H() { return VLLoopHandler(this, &Owner::Tick); }
};

void BM_EntriesPerFrame(benchmark::State& state) {
    VLSchedule schedule;
    std::vector<Owner> owners(static_cast<size_t>(state.range(0)));
    int priority = 0;
    for (auto& o : owners) schedule.AddScheduleEntry(o.H(), &o, 500 + (priority++ % 7) * 100, false);
    for (auto _ : state) schedule.Update(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EntriesPerFrame)->Arg(1000)->Arg(10000);

void BM_TimersPerFrame(benchmark::State& state) {
    VLSchedule schedule;
    std::vector<Owner> owners(static_cast<size_t>(state.range(0)));
    for (auto& o : owners) schedule.AddScheduleTimer(o.H(), &o, 1.0f, 0.5f, -1, 1000, false);
    for (auto _ : state) schedule.Update(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TimersPerFrame)->Arg(1000);

// 1000 live entries; each frame 10 owners leave and 10 arrive (a monster wave), which costs a sort
// and a removal pass.
void BM_ChurnPerFrame(benchmark::State& state) {
    VLSchedule schedule;
    std::vector<Owner> owners(1000);
    for (auto& o : owners) schedule.AddScheduleEntry(o.H(), &o, false);
    size_t next = 0;
    for (auto _ : state) {
        size_t first = next;
        for (int i = 0; i < 10; ++i) schedule.RemoveAllSchedule(&owners[(first + i) % owners.size()]);
        schedule.Update(0.016f); // runs the 990 others, then the removal pass
        for (int i = 0; i < 10; ++i) {
            Owner& o = owners[(first + i) % owners.size()];
            schedule.AddScheduleEntry(o.H(), &o, false); // sorted at the next frame
        }
        next = (first + 10) % owners.size();
    }
}
BENCHMARK(BM_ChurnPerFrame);

} // namespace

BENCHMARK_MAIN();
