#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SingletonRegistry.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/schedule/VLScheduleTimer.h"

namespace {

// A scheduled owner whose handlers log their calls into a shared journal and may run a hook
// (to act on the scheduler from inside a pass).
struct Probe {
    Probe() = default;
    Probe(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}

    std::string name;
    std::vector<std::string>* journal = nullptr;
    std::vector<float> received;
    std::function<void()> onTick;

    void Tick(float dt) {
        received.push_back(dt);
        if (journal) journal->push_back(name);
        if (onTick) onTick();
    }
    void Other(float dt) { Tick(dt); }

    VLLoopHandler H() { return VLLoopHandler(this, &Probe::Tick); }
    VLLoopHandler OtherH() { return VLLoopHandler(this, &Probe::Other); }
};

class VLScheduleTest : public ::testing::Test {
protected:
    void SetUp() override { eng::SingletonRegistry::ResetAll(); }
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }
    VLSchedule& S() { return *VLSchedule::SP(); }
    // Runs frames and returns the 1-based frame numbers in which the probe was called.
    std::vector<int> RunFrames(Probe& p, int frames, float dt) {
        std::vector<int> fired;
        for (int f = 1; f <= frames; ++f) {
            size_t before = p.received.size();
            S().Update(dt);
            if (p.received.size() > before) fired.push_back(f);
        }
        return fired;
    }
};

TEST_F(VLScheduleTest, DelayFiringSetsElapsedBackSoTheIntervalFiresOneFrameLater) {
    Probe p;
    auto reg = S().AddScheduleTimer(p.H(), &p, 1.0f, 1.0f, -1, 1000, false);
    auto* timer = dynamic_cast<VLScheduleTimer*>(reg.get());
    ASSERT_NE(timer, nullptr);

    for (int f = 0; f < 3; ++f) S().Update(0.3f);
    EXPECT_TRUE(p.received.empty());
    S().Update(0.3f); // elapsed 1.2 reaches the delay
    ASSERT_EQ(p.received.size(), 1u);
    EXPECT_FALSE(timer->IsUseDelay());
    EXPECT_EQ(timer->GetElapsed(), 0.3f + 0.3f + 0.3f); // the value before this frame, not 0 or 0.2
    S().Update(0.3f);                                   // 1.2 again: the interval fires in the very next frame
    EXPECT_EQ(p.received.size(), 2u);
    EXPECT_EQ(timer->GetElapsed(), 0.0f);
    // From now on every fourth frame; timers always pass 0.
    EXPECT_EQ(RunFrames(p, 8, 0.3f), (std::vector<int>{4, 8}));
    for (float dt : p.received) EXPECT_EQ(dt, 0.0f);
}

TEST_F(VLScheduleTest, CountedTimerWithDelayCountsTheDelayFiringAndLeaves) {
    Probe p;
    S().AddScheduleTimer(p.H(), &p, 1.0f, 1.0f, 2, 1000, false);
    EXPECT_EQ(RunFrames(p, 10, 0.3f), (std::vector<int>{4, 5}));
    EXPECT_EQ(S().Find(p.H(), &p), nullptr);
    EXPECT_FALSE(S().HasTarget(&p));
}

TEST_F(VLScheduleTest, RepeatOnceFiresInTheFrameTheSumReachesTheIntervalAndIsGone) {
    struct Case {
        float dt;
        int frame;
    };
    // 0.3f summed in single precision reaches 2 only in the seventh frame (2.1000001).
    for (Case c : {Case{0.5f, 4}, Case{0.3f, 7}, Case{2.5f, 1}, Case{2.0f, 1}}) {
        SCOPED_TRACE(c.dt);
        eng::SingletonRegistry::ResetAll();
        Probe p;
        S().AddScheduleTimer(p.H(), &p, 2.0f, 0.0f, 1, 1000, false);
        EXPECT_EQ(RunFrames(p, 12, c.dt), (std::vector<int>{c.frame}));
        EXPECT_EQ(S().Find(p.H(), &p), nullptr);
        EXPECT_TRUE(S().Registrations().empty());
    }
}

TEST_F(VLScheduleTest, IntervalZeroFiresEveryFrameAndLongFramesFireOnlyOnce) {
    Probe every, once;
    S().AddScheduleTimer(every.H(), &every, 0.0f, false);
    auto reg = S().AddScheduleTimer(once.H(), &once, 1.0f, false);
    EXPECT_EQ(RunFrames(every, 3, 0.0f), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(RunFrames(every, 3, 0.016f), (std::vector<int>{1, 2, 3}));
    // 3.5 s frames on a 1 s timer: one firing per frame, the excess dropped.
    size_t before = once.received.size();
    S().Update(3.5f);
    S().Update(3.5f);
    EXPECT_EQ(once.received.size() - before, 2u);
    EXPECT_EQ(dynamic_cast<VLScheduleTimer*>(reg.get())->GetElapsed(), 0.0f);
}

TEST_F(VLScheduleTest, SmallerPrioritiesRunFirstWhateverTheOrderOfAdding) {
    std::vector<std::string> journal;
    Probe spawner{"10000", &journal}, render{"render", &journal}, timer{"timer", &journal}, entry{"entry", &journal},
        early{"100", &journal};
    S().AddScheduleEntry(spawner.H(), &spawner, 10000, false);
    S().AddScheduleRender(render.H(), &render);
    S().AddScheduleTimer(timer.H(), &timer, 0.0f);
    S().AddScheduleEntry(entry.H(), &entry);
    S().AddScheduleEntry(early.H(), &early, 100, false);
    S().Update(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"100", "entry", "timer", "render", "10000"}));
    // Per-frame kinds receive the frame's delta time.
    EXPECT_EQ(entry.received, (std::vector<float>{0.016f}));
}

TEST_F(VLScheduleTest, AddingAPairAgainUpdatesTheExistingRegistration) {
    std::vector<std::string> journal;
    Probe a{"a", &journal}, b{"b", &journal};
    auto first = S().AddScheduleEntry(a.H(), &a, 200, false);
    auto again = S().AddScheduleEntry(a.H(), &a, 900, true);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->GetPriority(), 200); // an entry only takes the paused flag
    EXPECT_TRUE(first->IsPaused());
    EXPECT_EQ(S().Registrations().size(), 1u);
    // Another handler of the same target is a separate registration.
    EXPECT_NE(S().AddScheduleEntry(a.OtherH(), &a, false), first);

    // A timer is reset with every given value, and a new priority re-sorts the run list.
    auto t = S().AddScheduleTimer(b.H(), &b, 0.0f, 100, false);
    S().Update(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    auto t2 = S().AddScheduleTimer(b.H(), &b, 0.0f, 0.0f, 3, 800, false);
    EXPECT_EQ(t, t2);
    EXPECT_EQ(t->GetPriority(), 800);
    EXPECT_EQ(dynamic_cast<VLScheduleTimer*>(t.get())->GetRepeat(), 3);
    journal.clear();
    S().Update(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(VLScheduleTest, HandlerRemovingItselfFinishesItsCallAndIsNotCalledAgain) {
    Probe p;
    bool finished = false;
    p.onTick = [&] {
        S().RemoveSchedule(p.H(), &p);
        finished = true;
    };
    S().AddScheduleEntry(p.H(), &p);
    EXPECT_EQ(RunFrames(p, 3, 0.1f), (std::vector<int>{1}));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(S().HasTarget(&p));
    EXPECT_EQ(S().PendingRemovals(), 0);
}

TEST_F(VLScheduleTest, RemovedAndReAddedInTheSameFrameKeepsRunningWithItsId) {
    Probe self, victim, remover;
    self.onTick = [&] {
        S().RemoveSchedule(self.H(), &self);
        S().AddScheduleEntry(self.H(), &self);
    };
    auto selfReg = S().AddScheduleEntry(self.H(), &self);
    // Removed and revived by a handler that runs earlier in the frame: no frame is missed.
    auto victimReg = S().AddScheduleEntry(victim.H(), &victim, 700, false);
    remover.onTick = [&] {
        S().RemoveAllSchedule(&victim);
        S().AddScheduleEntry(victim.H(), &victim, 700, false);
    };
    S().AddScheduleEntry(remover.H(), &remover, 100, false);

    EXPECT_EQ(RunFrames(self, 3, 0.1f), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(victim.received.size(), 3u);
    EXPECT_EQ(S().Find(self.H(), &self), selfReg);
    EXPECT_EQ(S().Find(victim.H(), &victim)->ID(), victimReg->ID());
    EXPECT_EQ(S().PendingRemovals(), 0);

    // After a removal pass the pair starts anew with a new id.
    int oldId = victimReg->ID();
    remover.onTick = nullptr;
    S().RemoveSchedule(victim.H(), &victim);
    S().Update(0.1f);
    EXPECT_EQ(S().Find(victim.H(), &victim), nullptr);
    EXPECT_GT(S().AddScheduleEntry(victim.H(), &victim)->ID(), oldId);
}

TEST_F(VLScheduleTest, RegistrationsAddedDuringAPassFirstRunNextFrame) {
    Probe adder, late;
    std::vector<Probe> many(1500); // enough to make the run list grow while it is walked
    int frame = 0;
    adder.onTick = [&] {
        if (++frame != 1) return;
        // Lower priority than the adder: it would come next in this pass if the walk saw it.
        S().AddScheduleEntry(late.H(), &late, 100, false);
        for (auto& m : many) S().AddScheduleEntry(m.H(), &m, 100, false);
    };
    S().AddScheduleEntry(adder.H(), &adder, 500, false);
    EXPECT_EQ(RunFrames(late, 2, 0.1f), (std::vector<int>{2}));
    for (auto& m : many) ASSERT_EQ(m.received.size(), 1u);
}

TEST_F(VLScheduleTest, PausedRegistrationsWaitForResume) {
    Probe p, timer;
    auto reg = S().AddScheduleEntry(p.H(), &p, true);
    S().AddScheduleTimer(timer.H(), &timer, 0.0f, 1000, true);
    S().Update(0.1f);
    EXPECT_TRUE(p.received.empty());
    EXPECT_TRUE(timer.received.empty());
    S().ResumeShcedule(p.H(), &p);
    reg->Pasue();
    S().Update(0.1f);
    EXPECT_TRUE(p.received.empty()); // the holder's pause wins
    reg->Resume();
    S().ResumeShcedule(timer.H(), &timer);
    S().Update(0.1f);
    EXPECT_EQ(p.received.size(), 1u);
    EXPECT_EQ(timer.received.size(), 1u);
    S().PauseShcedule(p.H(), &p);
    S().Update(0.1f);
    EXPECT_EQ(p.received.size(), 1u);
    // Pairs that are not registered are ignored.
    Probe stranger;
    S().PauseShcedule(stranger.H(), &stranger);
    S().ResumeShcedule(p.OtherH(), &p);
    S().RemoveSchedule(stranger.H(), &stranger);
    S().RemoveAllSchedule(&stranger);
    EXPECT_EQ(S().Registrations().size(), 2u);
}

TEST_F(VLScheduleTest, PauseAndResumeIgnoreARegistrationMarkedForRemoval) {
    Probe p;
    auto reg = S().AddScheduleEntry(p.H(), &p);
    S().RemoveSchedule(p.H(), &p);
    S().PauseShcedule(p.H(), &p);
    EXPECT_FALSE(reg->IsPaused());
    S().Update(0.1f);
    EXPECT_TRUE(p.received.empty()); // marked: skipped and gone
    EXPECT_FALSE(S().HasTarget(&p));
}

TEST_F(VLScheduleTest, RemoveAllScheduleTakesOnlyThatTargetsRegistrations) {
    Probe a, b;
    S().AddScheduleEntry(a.H(), &a);
    S().AddScheduleEntry(a.OtherH(), &a);
    S().AddScheduleTimer(a.H(), &b, 0.0f); // a's handler registered under b's identity
    S().AddScheduleRender(b.H(), &b);
    S().RemoveAllSchedule(&a);
    EXPECT_EQ(S().PendingRemovals(), 2);
    S().Update(0.1f);
    EXPECT_EQ(a.received.size(), 1u); // only through the registration owned by b
    EXPECT_EQ(b.received.size(), 1u);
    EXPECT_FALSE(S().HasTarget(&a));
    EXPECT_TRUE(S().HasTarget(&b));
    EXPECT_EQ(S().Registrations().size(), 2u);
}

TEST_F(VLScheduleTest, RestartedTimerDoesNotWaitForItsDelayAgain) {
    Probe p;
    auto reg = S().AddScheduleTimer(p.H(), &p, 1.0f, 0.5f, -1, 1000, false);
    EXPECT_EQ(RunFrames(p, 1, 0.5f), (std::vector<int>{1})); // the delay firing
    S().Update(0.25f);
    reg->Pasue();
    reg->ReStart();
    EXPECT_FALSE(reg->IsPaused());
    p.received.clear();
    // Elapsed restarts from 0 and the full interval applies, not the 0.5 s delay.
    EXPECT_EQ(RunFrames(p, 4, 0.5f), (std::vector<int>{2, 4}));
}

TEST_F(VLScheduleTest, AThrowingHandlerDoesNotWedgeTheSchedulerAndNestedUpdatesAreRefused) {
    Probe thrower, nester;
    thrower.onTick = [] { throw std::runtime_error("boom"); };
    S().AddScheduleEntry(thrower.H(), &thrower);
    EXPECT_THROW(S().Update(0.1f), std::runtime_error);
    S().RemoveSchedule(thrower.H(), &thrower);
    S().Update(0.1f);
    EXPECT_EQ(thrower.received.size(), 1u);

    bool refused = false;
    nester.onTick = [&] {
        try {
            S().Update(0.1f);
        } catch (const std::logic_error&) {
            refused = true;
        }
    };
    S().AddScheduleEntry(nester.H(), &nester);
    S().Update(0.1f);
    EXPECT_TRUE(refused);
    EXPECT_EQ(nester.received.size(), 1u);
}

TEST_F(VLScheduleTest, KeptRegistrationsAreInertOnceRemovedOrTheSchedulerEnds) {
    Probe p, q;
    auto removed = S().AddScheduleTimer(p.H(), &p, 0.0f);
    auto orphan = S().AddScheduleTimer(q.H(), &q, 0.0f, 0.0f, 1, 1000, true);
    S().RemoveSchedule(p.H(), &p);
    S().Update(0.1f);
    removed->Update(0.1f);
    removed->ReStart();
    EXPECT_TRUE(p.received.empty());
    EXPECT_EQ(removed->GetTarget(), nullptr);

    eng::SingletonRegistry::ResetAll(); // the scheduler goes while `orphan` is still held
    orphan->Resume();
    orphan->Update(0.1f);
    EXPECT_TRUE(q.received.empty());
}

} // namespace
