// What the room's per-frame machinery costs: the state machines of a full room (furniture and
// monsters, each with a few states, some changing every frame) and the UI's deferred actions
// folding many refresh requests into one call.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/SingletonRegistry.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIMananger.h"
#include "game/room/XFSM.h"
#include "game/room/XStateBase.h"

namespace {

class CountingState : public XStateBase {
public:
    explicit CountingState(int id) : m_Id(id) {}
    int StateID() const override { return m_Id; }
    long updates = 0;

protected:
    void update(float) override { ++updates; }

private:
    int m_Id;
};

// range(0) machines of four states; every tenth machine changes state every frame.
void BM_RoomMachinesPerFrame(benchmark::State& state) {
    eng::SingletonRegistry::ResetAll();
    std::vector<std::unique_ptr<XFSM>> machines;
    for (int i = 0; i < state.range(0); ++i) {
        auto fsm = std::make_unique<XFSM>(0);
        for (int s = 0; s < 4; ++s) fsm->RegisterState<CountingState>(s);
        fsm->Active();
        machines.push_back(std::move(fsm));
    }
    int frame = 0;
    for (auto _ : state) {
        for (size_t i = static_cast<size_t>(frame % 10); i < machines.size(); i += 10) {
            machines[i]->ChangeState((machines[i]->CurStateID() + 1) % 4);
        }
        VLSchedule::SP()->Update(0.016f);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    for (auto& m : machines) m->Destroy();
    machines.clear();
    eng::SingletonRegistry::ResetAll();
}
BENCHMARK(BM_RoomMachinesPerFrame)->Arg(40)->Arg(1000);

struct Screen {
    long refreshes = 0;
    void Refresh() { ++refreshes; }
};

// range(0) refresh requests per frame over 8 screens (gold changes while panels are open).
void BM_DeferredActionsPerFrame(benchmark::State& state) {
    eng::SingletonRegistry::ResetAll();
    auto* mgr = VLUIMananger::SP();
    std::vector<Screen> screens(8);
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            Screen& s = screens[static_cast<size_t>(i) % screens.size()];
            mgr->AddDeferredAction({&s, &Screen::Refresh});
        }
        VLSchedule::SP()->Update(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::SingletonRegistry::ResetAll();
}
BENCHMARK(BM_DeferredActionsPerFrame)->Arg(100);

// An idle UI manager: nothing requested, the entry stays paused.
void BM_IdleFrame(benchmark::State& state) {
    eng::SingletonRegistry::ResetAll();
    VLUIMananger::SP();
    for (auto _ : state) VLSchedule::SP()->Update(0.016f);
    eng::SingletonRegistry::ResetAll();
}
BENCHMARK(BM_IdleFrame);

} // namespace

BENCHMARK_MAIN();
