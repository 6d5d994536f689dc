/*
 * Drives the application's frame loop and checks the order of its stages, its clocks and the ways
 * a run ends. Handlers, a component and a coroutine append their names to one global list, which
 * then shows the order they ran in. Single frames are stepped by hand, while the run tests
 * configure a fixed step and let the loop stop by itself. The fixture resets scene, application
 * and time on both sides of a test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/FrameStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

std::vector<std::string> g_Order;

struct Probe : eng::Component {
    // Updates are requested explicitly here, before the first frame runs.
    void Awake() override { SetWantsUpdate(true); }
    void Update(float) override { g_Order.push_back("update"); }
    void LateUpdate(float) override { g_Order.push_back("late"); }
};

// Never finishes by itself: each pass records one entry and suspends until the next frame. Without
// the wait the loop would hang the test.
eng::Routine Tick() {
    for (;;) {
        g_Order.push_back("routine");
        co_await eng::WaitFrame{};
    }
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::Reset();
        eng::Application::Get().Reset();
        eng::Time::Reset();
        g_Order.clear();
    }
    void TearDown() override {
        eng::SceneManager::Reset();
        // Also drops stage handlers, several of which hold references to locals of the finished
        // test.
        eng::Application::Get().Reset();
        eng::Time::Reset();
    }
};

TEST_F(ApplicationTest, FrameRunsStagesInFrameOrder) {
    auto& app = eng::Application::Get();
    // Registered in the reverse of stage order, so the expected result can come from the stages
    // alone and not from the order of the calls.
    eng::FrameStages::Add(eng::FrameStage::Render, [](float) { g_Order.push_back("render"); });
    eng::FrameStages::Add(eng::FrameStage::Animation, [](float) { g_Order.push_back("animation"); });
    eng::FrameStages::Add(eng::FrameStage::Input, [](float) { g_Order.push_back("input"); });
    auto* go = eng::GameObject::Create("probe");
    go->AddComponent<Probe>();
    go->AddComponent<eng::RoutineHost>()->StartRoutine(Tick());
    // Discards anything recorded during setup, leaving exactly one frame to compare.
    g_Order.clear();
    app.RunFrame(0.016f);
    EXPECT_EQ(g_Order, (std::vector<std::string>{"input", "update", "routine", "animation", "late", "render"}));
}

TEST_F(ApplicationTest, FixedStepAdvancesBothClocksAndStopsAtTheLimit) {
    auto& app = eng::Application::Get();
    eng::Application::Options o;
    o.fixedDt = 0.25f;
    o.maxSeconds = 2.0;
    app.Configure(o);
    int frames = 0;
    eng::FrameStages::Add(eng::FrameStage::Render, [&](float) { ++frames; });
    bool quitHeard = false;
    app.AddLifecycleListener({nullptr, nullptr, [&] { quitHeard = true; }});
    EXPECT_EQ(app.Run(), 0);
    // 2.0 s in steps of 0.25 s is 8 frames, and both numbers are exact in binary, so the clocks
    // can be compared with 2.0 directly.
    EXPECT_EQ(frames, 8);
    EXPECT_DOUBLE_EQ(eng::Time::RealtimeSinceStartup(), 2.0);
    EXPECT_DOUBLE_EQ(eng::Time::TimeSinceStartup(), 2.0);
    EXPECT_TRUE(quitHeard);
}

TEST_F(ApplicationTest, DeferredCountdownStartsAtTheMark) {
    auto& app = eng::Application::Get();
    eng::Application::Options o;
    o.fixedDt = 0.5f;
    o.maxSeconds = 1.0;
    // Without this, the limit of 1.0 s would end the run after two frames, before the mark in
    // frame 4 is reached.
    o.deferCountdown = true;
    app.Configure(o);
    int frames = 0;
    eng::FrameStages::Add(eng::FrameStage::Render, [&](float) {
        if (++frames == 4) app.MarkCountdownStart();
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(frames, 6) << "two frames of 0.5 s after the mark in frame 4";
}

TEST_F(ApplicationTest, QuitRequestEndsTheLoopWithItsCode) {
    auto& app = eng::Application::Get();
    eng::Application::Options o;
    o.fixedDt = 0.1f;
    app.Configure(o);
    int frames = 0;
    eng::FrameStages::Add(eng::FrameStage::Render, [&](float) {
        // No time limit is set here, so this request is what ends the loop. Frame 3 completes and
        // no fourth one starts.
        if (++frames == 3) app.RequestQuit(7);
    });
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(frames, 3);
}

} // namespace

TEST_F(ApplicationTest, StageHandlersMayRemoveThemselvesAndResetDropsThem) {
    auto& app = eng::Application::Get();
    int runs = 0;
    int id = 0;
    // The handler captures id by reference because the value is assigned after the lambda has been
    // created. It then removes itself while its own stage is running.
    id = eng::FrameStages::Add(eng::FrameStage::Animation, [&](float) {
        ++runs;
        eng::FrameStages::Remove(id);
    });
    eng::FrameStages::Add(eng::FrameStage::Input, [&](float) { g_Order.push_back("input"); });
    app.RunFrame(0.016f);
    app.RunFrame(0.016f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(g_Order.size(), 2u);
    app.Reset();
    // The count stays at 2 because the reset removed the input handler, so this frame adds
    // nothing.
    app.RunFrame(0.016f);
    EXPECT_EQ(g_Order.size(), 2u);
}
