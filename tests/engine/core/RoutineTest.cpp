/*
 * Runs coroutines on a host component and checks when each one resumes, stops or pauses. Starting
 * a routine runs it at once up to its first wait; after that it advances only when the static tick
 * is called, which the fixture does with a fixed step. The routines report through pointers to
 * locals of the test, so those locals must outlive the last tick that resumes them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneManager.h"

namespace {

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::Reset();
        host = eng::GameObject::Create("host")->AddComponent<eng::RoutineHost>();
    }
    void TearDown() override { eng::SceneManager::Reset(); }
    void Frames(int n, float dt = 0.3f) {
        // The same step goes in for both time arguments, so these tests don't tell the two clocks
        // apart.
        for (int i = 0; i < n; ++i) eng::RoutineHost::TickAll(dt, dt);
    }
    eng::RoutineHost* host = nullptr;
};

eng::Routine Steps(std::vector<std::string>* log) {
    log->push_back("start");
    co_await eng::WaitFrame{};
    log->push_back("frame");
    co_await eng::WaitSeconds{1.0f};
    log->push_back("second");
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenWaitsFramesAndSeconds) {
    std::vector<std::string> log;
    auto h = host->StartRoutine(Steps(&log));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    Frames(1);
    EXPECT_EQ(log.back(), "frame");
    Frames(3); // 0.9 s of waiting
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(host->IsRunning(h));
    Frames(1); // 1.2 s
    EXPECT_EQ(log.back(), "second");
    EXPECT_FALSE(host->IsRunning(h));
}

eng::Routine Child(std::vector<std::string>* log) {
    log->push_back("child-start");
    co_await eng::WaitFrame{};
    log->push_back("child-end");
}

eng::Routine Parent(std::vector<std::string>* log, bool* flag) {
    // The child's first part runs inside StartRoutine, before any tick. When the child ends, the
    // parent goes on in the same tick, not one frame later.
    co_await Child(log);
    log->push_back("parent-after-child");
    co_await eng::WaitUntil{[flag] { return *flag; }};
    log->push_back("parent-end");
}

TEST_F(RoutineTest, WaitsForChildRoutineAndCondition) {
    std::vector<std::string> log;
    bool flag = false;
    host->StartRoutine(Parent(&log, &flag));
    EXPECT_EQ(log, std::vector<std::string>{"child-start"});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child-start", "child-end", "parent-after-child"}));
    Frames(5);
    EXPECT_EQ(log.size(), 3u);
    flag = true;
    Frames(1);
    EXPECT_EQ(log.back(), "parent-end");
}

eng::Routine Forever(int* count) {
    for (;;) {
        ++*count;
        co_await eng::WaitFrame{};
    }
}

TEST_F(RoutineTest, StopByHandleNameAndWithHost) {
    int a = 0, b = 0, c = 0;
    auto ha = host->StartRoutine(Forever(&a));
    host->StartRoutine(Forever(&b), "named");
    host->StartRoutine(Forever(&c));
    Frames(2);
    host->StopRoutine(ha);
    host->StopRoutine("named");
    Frames(2);
    // One count at the start plus one for each of two ticks makes 3. The routine left running gets
    // two more ticks and reaches 5.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 5);
    eng::Destroy(host->GetGameObject());
    eng::SceneManager::RunDestroyPass();
    Frames(2); // the host is gone; nothing runs and nothing dangles
    EXPECT_EQ(c, 5);
}

eng::Routine StopsItself(eng::RoutineHost* host, int* count) {
    ++*count;
    co_await eng::WaitFrame{};
    ++*count;
    // Stopping itself doesn't cut the routine off here: it runs on to the next wait and is never
    // resumed from it, so the last increment doesn't happen and count stays at 2.
    host->StopRoutine("self");
    co_await eng::WaitFrame{};
    ++*count;
}

eng::Routine Throws() {
    co_await eng::WaitFrame{};
    // The exception must stay inside the tick: the test goes on, and the failed routine no longer
    // counts as running.
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, SelfStopAndFailureEndTheRoutineOnly) {
    int count = 0;
    host->StartRoutine(StopsItself(host, &count), "self");
    host->StartRoutine(Throws(), "throws");
    Frames(3);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(host->RunningCount(), 0u);
}

TEST_F(RoutineTest, InactiveHostPausesItsRoutines) {
    int count = 0;
    host->StartRoutine(Forever(&count));
    host->GetGameObject()->SetActive(false);
    Frames(3);
    // The 1 comes from the start itself. The three ticks while inactive add nothing, and the
    // routine later resumes where it stood.
    EXPECT_EQ(count, 1);
    host->GetGameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(count, 2);
}

} // namespace
