// One frame's tween work with 1,000 running tweens, and 50 agents re-planning on a 64 × 64 room
// grid with furniture-like obstacles. Run with --benchmark_repetitions to read the medians.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/path/GridGraph.h"
#include "engine/path/PathAgent.h"
#include "engine/path/PathFinder.h"
#include "engine/tween/Tweens.h"

namespace {

// Runs at both ends of each benchmark, because the tweens, objects and active graph are shared by
// the whole process. The library may call a benchmark function several times to settle on an
// iteration count, so each call has to start afresh.
void Clean() {
    eng::SceneManager::Reset();
    eng::SingletonRegistry::ResetAll();
    eng::Application::Get().Reset();
}

void BM_ThousandRunningTweens(benchmark::State& state) {
    Clean();
    // The Float tweens below keep raw pointers into this vector, so it must not be resized while
    // they live; the closing Clean() runs before it goes out of scope.
    std::vector<float> values(400);
    // 300 objects with two tweens each give 600, and the 400 Float tweens bring the total to
    // 1,000.
    for (int i = 0; i < 300; ++i) {
        auto* go = eng::GameObject::Create("coin");
        eng::Transform* t = go->GetTransform();
        eng::Tweens::MoveX(t, 5.0f, 1.0f + i * 0.001f)->SetLoops(-1, eng::LoopType::Yoyo);
        eng::Tweens::LocalJump(t, {1.0f, 0.0f, 0.0f}, 0.2f, 2, 0.8f)->SetLoops(-1);
    }
    for (int i = 0; i < 400; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        eng::Tweens::Float(0.0f, 100.0f, 0.5f, [v](const float& x) { *v = x; })
            ->SetLoops(-1)
            .SetEase(eng::Ease::OutBack);
    }
    // Checked before the timed loop: after SkipWithError() the loop body does not run, so a wrong
    // count gives an error and no time.
    if (eng::TweenManager::Get().PlayingCount() != 1000) state.SkipWithError("expected 1000 tweens");
    for (auto _ : state) {
        eng::TweenManager::Get().Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(eng::TweenManager::Get().PlayingCount());
    Clean();
}
BENCHMARK(BM_ThousandRunningTweens)->Unit(benchmark::kMicrosecond);

void BM_FiftyAgentsRepathing64(benchmark::State& state) {
    Clean();
    auto graph = std::make_shared<eng::GridGraph>(64, 64, 0.25f, eng::Vec2{0.0f, 0.0f});
    // Rows of desks with aisles, and a long wall with two doors: paths must weave.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 5; ++col) graph->MarkRect({-7.0f + col * 2.6f, -6.5f + row * 2.0f, 1.6f, 0.8f}, true);
    // Covers x from -8 to 3 and the next piece 4 to 7, which leaves doors at 3 to 4 and 7 to 8.
    // Agents start below y = -7 and goals lie at 6 or above, so every route has to cross this
    // wall.
    graph->MarkRect({-8.0f, 5.5f, 11.0f, 0.3f}, true);
    graph->MarkRect({4.0f, 5.5f, 3.0f, 0.3f}, true);
    graph->Scan();
    eng::GridGraph::SetActive(graph);
    std::vector<eng::PathAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        auto* go = eng::GameObject::Create("monster");
        go->GetTransform()->SetPosition({-7.5f + (i % 10) * 1.6f, -7.6f + (i / 10) * 0.1f, 0.0f});
        auto* agent = go->AddComponent<eng::PathAgent>();
        agent->SetMaxSpeed(2.0f);
        agents.push_back(agent);
    }
    int round = 0;
    int64_t waypoints = 0;
    for (auto _ : state) {
        ++round;
        for (size_t i = 0; i < agents.size(); ++i) {
            // Agent 0 gets k = 13 in round 1, so its goal is (-1.0, 6.9), and k = 26 in round 2,
            // so (5.5, 6.3).
            int k = static_cast<int>(i) * 7 + round * 13;
            agents[i]->SetDestination({-7.5f + (k % 31) * 0.5f, 6.0f + (k % 5) * 0.3f, 0.0f});
            agents[i]->SearchPath();
            waypoints += static_cast<int64_t>(agents[i]->Path().size());
        }
    }
    // How much of the grid one search looks at, for reading the time per search.
    int64_t expanded = 0;
    // Repeats the last round's searches outside the timed loop, so that counting adds nothing to
    // the measured time.
    for (size_t i = 0; i < agents.size(); ++i)
        expanded += eng::PathFinder::Main()
                        .Find(*graph, agents[i]->GetTransform()->GetPosition().XY(), agents[i]->Destination().XY())
                        .expanded;
    state.counters["expanded/path"] = benchmark::Counter(static_cast<double>(expanded) / 50.0);
    state.counters["waypoints/path"] =
        benchmark::Counter(static_cast<double>(waypoints) / (50.0 * static_cast<double>(state.iterations())));
    Clean();
}
BENCHMARK(BM_FiftyAgentsRepathing64)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
