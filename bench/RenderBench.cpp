// One frame of the widget gallery: headless (software renderer into a surface) and, when a
// display is available (e.g. under Xvfb), in a window. Reports; never fails the build.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "game/gallery/XGalleryScene.h"

namespace {

bool SetUpGallery(bool headless) {
    eng::Platform::Stop();
    eng::SceneManager::Reset();
    eng::SingletonRegistry::ResetAll();
    eng::Application::Get().Reset();
    eng::Time::Reset();
    eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
    eng::PlatformOptions o;
    o.headless = headless;
    if (!headless) {
        o.width = 640;
        o.height = 1136;
    }
    if (!eng::Platform::Start(o)) return false;
    XGalleryScene::Register();
    eng::SceneManager::LoadScene(XGalleryScene::SCENE_NAME);
    // Warm the sprite and glyph caches, as a running game has them.
    for (int i = 0; i < 3; ++i) eng::Application::Get().RunFrame(1.0f / 60.0f);
    return true;
}

void TearDown() {
    eng::SceneManager::Reset();
    eng::Platform::Stop();
}

// The whole frame the game runs: input, updates, render and present.
void BM_GalleryFrameHeadless(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!SetUpGallery(true)) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) eng::Application::Get().RunFrame(1.0f / 60.0f);
    TearDown();
}
BENCHMARK(BM_GalleryFrameHeadless)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Only drawing and presenting.
void BM_GalleryRenderOnlyHeadless(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!SetUpGallery(true)) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) eng::RenderSystem::RenderFrame();
    TearDown();
}
BENCHMARK(BM_GalleryRenderOnlyHeadless)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GalleryFrameWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no DISPLAY (run under xvfb-run for the window figure)");
        return;
    }
    unsetenv("SDL_VIDEODRIVER");
    if (!SetUpGallery(false)) {
        state.SkipWithError("cannot open a window");
        return;
    }
    for (auto _ : state) eng::Application::Get().RunFrame(1.0f / 60.0f);
    TearDown();
}
BENCHMARK(BM_GalleryFrameWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
