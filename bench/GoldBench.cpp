// What coins cost in a full room: spawning 600 coins (six desks at the 100-coin cap), a frame
// with all of them lying on the floor, and collecting all six desks until the last flight lands.
// Headless software rendering included, as in the game. Reports; never fails the build.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "framework/utility/VLUtility.h"
#include "game/launch/AppLoad.h"
#include "game/room/gold/XSpawnGold.h"

namespace {

constexpr float DT = 1.0f / 60.0f;
constexpr int DESKS = 6;

std::unique_ptr<XSpawnGold> SetUpRoom() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    eng::Log::SetLevel(eng::Log::Level::Error);
    eng::Platform::Stop();
    eng::SceneManager::Reset();
    eng::SingletonRegistry::ResetAll();
    eng::Application::Get().Reset();
    eng::Time::Reset();
    eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
    eng::PlatformOptions o;
    o.headless = true;
    if (!eng::Platform::Start(o)) return nullptr;
    AppLoad::LoadResConfig("GlobalAssets");
    VLUtility::SharedRandom().InitState(7);
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->SetOrthographicSize(5.68f);
    auto* fly = eng::GameObject::Create("GoldFly");
    fly->SetTag("GoldFly");
    fly->GetTransform()->SetPosition({-2.2f, 5.2f, 0.0f});
    auto spawn = std::make_unique<XSpawnGold>();
    // The six desks of the classroom, two rows of three.
    spawn->SetDeskLocator([](int type) -> std::optional<XSpawnGold::DeskPoints> {
        const int i = type - 10101;
        if (i < 0 || i >= DESKS) return std::nullopt;
        const eng::Vec3 desk{-2.0f + 1.6f * static_cast<float>(i % 3), -0.5f - 2.0f * static_cast<float>(i / 3), 0.0f};
        return XSpawnGold::DeskPoints{desk + eng::Vec3{0, 0.6f, 0}, desk};
    });
    return spawn;
}

void TearDown() {
    eng::SceneManager::Reset();
    eng::SingletonRegistry::ResetAll();
    eng::Platform::Stop();
}

void Fill(XSpawnGold& spawn) {
    for (int d = 0; d < DESKS; ++d)
        for (int k = 0; k < 10; ++k) spawn.Spawn(10101 + d, 999); // ten small coins each time
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) eng::Application::Get().RunFrame(DT);
}

// Creating 600 coins and their jumps (no frames run).
void BM_SpawnGold600(benchmark::State& state) {
    auto spawn = SetUpRoom();
    if (!spawn) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        Fill(*spawn);
        state.PauseTiming();
        spawn->Clear();
        Frames(1); // the destroy pass
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * DESKS * 100);
    spawn.reset();
    TearDown();
}
BENCHMARK(BM_SpawnGold600)->Unit(benchmark::kMillisecond);

// The same frame without coins, to read the coins' share off the one below.
void BM_FrameWithoutCoins(benchmark::State& state) {
    auto spawn = SetUpRoom();
    if (!spawn) {
        state.SkipWithError("no headless renderer");
        return;
    }
    Frames(3);
    for (auto _ : state) Frames(1);
    spawn.reset();
    TearDown();
}
BENCHMARK(BM_FrameWithoutCoins)->Unit(benchmark::kMillisecond);

// One whole frame with 600 coins lying at the desks.
void BM_FrameWith600CoinsLying(benchmark::State& state) {
    auto spawn = SetUpRoom();
    if (!spawn) {
        state.SkipWithError("no headless renderer");
        return;
    }
    Fill(*spawn);
    Frames(180); // every jump has landed
    for (auto _ : state) Frames(1);
    spawn.reset();
    TearDown();
}
BENCHMARK(BM_FrameWith600CoinsLying)->Unit(benchmark::kMillisecond);

// Collecting the six desks and running the frames until every coin has landed on the counter.
void BM_Collect600UntilLanded(benchmark::State& state) {
    auto spawn = SetUpRoom();
    if (!spawn) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Fill(*spawn);
        Frames(180);
        state.ResumeTiming();
        for (int d = 0; d < DESKS; ++d) spawn->CollectGold(10101 + d);
        Frames(62);
    }
    state.SetItemsProcessed(state.iterations() * DESKS * 100);
    spawn.reset();
    TearDown();
}
BENCHMARK(BM_Collect600UntilLanded)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
