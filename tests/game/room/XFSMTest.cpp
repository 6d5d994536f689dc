/*
 * Drives the state machine through the global schedule and compares the exact order of the hooks
 * its states run. The states write "id:hook" lines into one shared log, and Frame clears that log,
 * ticks the schedule once and returns what was written. The order of use is register the states,
 * set the start state, call Active, then tick. Requests made with ChangeState are carried out by a
 * later tick, so most checks come in pairs of a request and a Frame.
 */
#include "game/room/XFSM.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SingletonRegistry.h"
#include "framework/schedule/VLSchedule.h"
#include "game/room/XStateBase.h"

namespace {

using Log = std::vector<std::string>;

// A state that logs its hooks and can run a callback from enter, exite or update. The log is held
// by raw pointer and must outlive the state.
class RecordingState : public XStateBase {
public:
    RecordingState(int id, Log* log) : m_Id(id), m_Log(log) {}
    int StateID() const override { return m_Id; }

    std::function<void()> onEnter;
    std::function<void()> onExite;
    std::function<void()> onUpdate;

protected:
    void active() override { Record("active"); }
    void start() override { Record("start"); }
    void enter() override {
        // The hook is logged before its callback runs, so whatever the callback triggers appears
        // after it. The test that destroys the machine from exite relies on this to see "0:exite"
        // ahead of "0:destroy".
        Record("enter");
        if (onEnter) onEnter();
    }
    void exite() override {
        Record("exite");
        if (onExite) onExite();
    }
    void destroy() override { Record("destroy"); }
    void update(float) override {
        Record("update");
        if (onUpdate) onUpdate();
    }

private:
    void Record(const char* hook) { m_Log->push_back(std::to_string(m_Id) + ":" + hook); }
    int m_Id;
    Log* m_Log;
};

class XFSMTest : public ::testing::Test {
protected:
    void SetUp() override { eng::SingletonRegistry::ResetAll(); }
    // TearDown runs before the fixture's members are destroyed, so fsm is still alive here and its
    // destructor runs after the registry has been reset.
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }

    // Builds a machine with states 0..count-1 in the owners' calling order.
    void Build(int startId, int count = 4) {
        // Ids equal the index in states, so states[2] is the state with id 2. The pointers come
        // from the machine and are used here without being deleted.
        for (int i = 0; i < count; ++i) states.push_back(fsm.RegisterState<RecordingState>(i, &log));
        fsm.StartState(startId);
    }
    // Clearing first drops the lines left by Active or Destroy, so the result holds one tick's
    // hooks.
    Log Frame(float dt = 0.1f) {
        log.clear();
        VLSchedule::SP()->Update(dt);
        return log;
    }

    // Declared before fsm and therefore destroyed after it, which keeps the states' log pointer
    // valid while the machine is torn down.
    Log log;
    XFSM fsm;
    std::vector<RecordingState*> states;
};

TEST_F(XFSMTest, ActivationCallsActiveOnAllThenStartsAndEntersTheStartState) {
    Build(1, 3);
    fsm.Active();
    EXPECT_EQ(log, (Log{"0:active", "1:active", "2:active", "1:start", "1:enter"}));
    EXPECT_EQ(fsm.CurStateID(), 1);
    EXPECT_EQ(fsm.PrevStateID(), -1);
    EXPECT_EQ(Frame(0.25f), (Log{"1:update"}));
}

TEST_F(XFSMTest, NoStartStateTicksNothingUntilAChangeIsRequested) {
    Build(-1);
    fsm.Active();
    EXPECT_EQ(fsm.CurStateID(), -1);
    EXPECT_EQ(Frame(), Log{});
    EXPECT_EQ(Frame(), Log{});
    fsm.ChangeState(2);
    // The entered state gets its first update in the same tick.
    EXPECT_EQ(Frame(), (Log{"2:start", "2:enter", "2:update"}));
    EXPECT_EQ(fsm.PrevStateID(), -1);
}

TEST_F(XFSMTest, ChangesAreDeferredAndTheLastRequestWins) {
    Build(0);
    fsm.Active();
    fsm.ChangeState(2);
    fsm.ChangeState(3);
    EXPECT_EQ(fsm.CurStateID(), 0);
    // State 2 leaves no line at all: the second request replaced the first before the tick looked
    // at it.
    EXPECT_EQ(Frame(), (Log{"0:exite", "3:start", "3:enter", "3:update"}));
    EXPECT_EQ(fsm.PrevStateID(), 0);
    EXPECT_TRUE(states[2]->IsStarted()); // 2 was never entered, its start is still due
}

TEST_F(XFSMTest, ChangePrevStateReturnsWithoutASecondStart) {
    Build(0);
    fsm.Active();
    fsm.ChangePrevState(); // no change has happened yet
    EXPECT_EQ(Frame(), (Log{"0:update"}));

    fsm.ChangeState(1);
    Frame();
    fsm.ChangePrevState();
    // After 0 to 1 the previous state is 0, so the call goes back to 0 and makes 1 the previous
    // one. Repeating it therefore swaps between the two states.
    EXPECT_EQ(Frame(), (Log{"1:exite", "0:enter", "0:update"}));
    EXPECT_EQ(fsm.CurStateID(), 0);
    EXPECT_EQ(fsm.PrevStateID(), 1);
    // Back again: 1 has started before, so only enter runs.
    fsm.ChangePrevState();
    EXPECT_EQ(Frame(), (Log{"0:exite", "1:enter", "1:update"}));
}

TEST_F(XFSMTest, ChangeToTheCurrentStateExitsAndEntersIt) {
    Build(2);
    fsm.Active();
    fsm.ChangeState(2);
    // A change to the same id is not skipped. It runs exite and enter but no second start, and the
    // state becomes its own previous state.
    EXPECT_EQ(Frame(), (Log{"2:exite", "2:enter", "2:update"}));
    EXPECT_EQ(fsm.PrevStateID(), 2);
}

TEST_F(XFSMTest, RequestsFromEnterOrExiteAreDiscardedButFromUpdateTheyApplyNextTick) {
    Build(0);
    fsm.Active();
    states[1]->onEnter = [this] { fsm.ChangeState(2); };
    states[0]->onExite = [this] { fsm.ChangeState(3); };
    fsm.ChangeState(1);
    EXPECT_EQ(Frame(), (Log{"0:exite", "1:start", "1:enter", "1:update"}));
    // Both nested requests, for 3 from exite and for 2 from enter, were dropped when the change
    // finished. Had one survived, this tick would show another change.
    EXPECT_EQ(Frame(), (Log{"1:update"}));
    EXPECT_EQ(fsm.CurStateID(), 1);

    bool once = true;
    states[1]->onUpdate = [&] {
        if (once) fsm.ChangeState(3);
        once = false;
    };
    // A tick carries out a pending change first and updates afterwards. A request from update thus
    // comes too late for its own tick and is seen at the start of the next.
    EXPECT_EQ(Frame(), (Log{"1:update"}));
    EXPECT_EQ(Frame(), (Log{"1:exite", "3:start", "3:enter", "3:update"}));
}

TEST_F(XFSMTest, RequestFromTheStartStatesEnterDuringActivationIsKept) {
    // Activation does not clear pending requests; only a performed change does.
    Build(0);
    // Set before Active, because activation itself enters state 0 and would otherwise miss the
    // callback.
    states[0]->onEnter = [this] { fsm.ChangeState(1); };
    fsm.Active();
    EXPECT_EQ(Frame(), (Log{"0:exite", "1:start", "1:enter", "1:update"}));
}

TEST_F(XFSMTest, AfterDestroyNoHookRunsAgain) {
    Build(0);
    fsm.Active();
    fsm.ChangeState(1);
    log.clear();
    fsm.Destroy();
    // Destroy reaches all four states in order of registration, including those that were never
    // started. The change to 1 that was pending is dropped with no exite or enter.
    EXPECT_EQ(log, (Log{"0:destroy", "1:destroy", "2:destroy", "3:destroy"}));
    EXPECT_EQ(states[0]->Fsm(), nullptr);
    EXPECT_EQ(fsm.CurStateID(), 0); // the current state is left as it was, not exited
    EXPECT_EQ(Frame(), Log{});
    fsm.ChangeState(2);
    // A request after Destroy neither throws nor has an effect.
    EXPECT_EQ(Frame(), Log{});
    EXPECT_FALSE(VLSchedule::SP()->HasTarget(&fsm));
}

TEST_F(XFSMTest, DestroyFromAnExiteStopsTheChange) {
    Build(0);
    fsm.Active();
    // The machine is destroyed from inside its own change. It has to notice this when exite
    // returns, or state 1 would still be started, entered and updated after its destroy.
    states[0]->onExite = [this] { fsm.Destroy(); };
    fsm.ChangeState(1);
    Log frame = Frame();
    EXPECT_EQ(frame, (Log{"0:exite", "0:destroy", "1:destroy", "2:destroy", "3:destroy"}));
}

TEST_F(XFSMTest, ProgrammingErrorsThrow) {
    Build(0, 2);
    EXPECT_THROW(fsm.RegisterState<RecordingState>(1, &log), std::logic_error);
    // An unknown id throws at the request, not later in the tick, so the caller at fault is on the
    // stack.
    EXPECT_THROW(fsm.ChangeState(7), std::logic_error);

    // The start id is given before any state exists, so it cannot be checked until Active.
    XFSM badStart(5);
    badStart.RegisterState<RecordingState>(0, &log);
    EXPECT_THROW(badStart.Active(), std::logic_error);
    EXPECT_FALSE(VLSchedule::SP()->HasTarget(&badStart)); // nothing registered by the failed call

    fsm.Active();
    EXPECT_THROW(fsm.Active(), std::logic_error);
}

TEST_F(XFSMTest, OwnerIsReachableFromActiveAndTypeChecked) {
    struct Owner : XFsmData {
        int value = 7;
    };
    struct Derived : Owner {};
    struct Plain {
        int v = 3;
    };
    class OwnerState : public XStateBase {
    public:
        int StateID() const override { return 0; }
        int seen = 0;

    protected:
        void active() override { seen = GetFSMData<Owner>() ? GetFSMData<Owner>()->value : -1; }
    };

    Derived derived;
    XFSM machine;
    auto* state = machine.RegisterState<OwnerState>();
    // Set before Active, since the state reads its owner in active(). The -1 there would mark an
    // owner that was not found.
    machine.SetFsmData(&derived);
    machine.Active();
    EXPECT_EQ(state->seen, 7); // found through the owner's base class
    EXPECT_EQ(state->GetFSMData<Plain>(), nullptr);

    Plain plain;
    machine.SetFsmData(&plain);
    // Plain has no XFsmData base and is still found when asked for by its own type. Asking for
    // another type gives null, not a wrongly cast pointer.
    EXPECT_EQ(state->GetFSMData<Plain>(), &plain);
    EXPECT_EQ(state->GetFSMData<Owner>(), nullptr);
    // plain is declared after machine and so dies first. Ending the machine here happens while its
    // owner still exists.
    machine.Destroy();
}

TEST_F(XFSMTest, MachineEndedWithoutDestroyLeavesNoTick) {
    Log local;
    {
        // The log lives outside this block so that it outlasts the machine, whose destructor must
        // take its tick off the schedule.
        XFSM machine(0);
        machine.RegisterState<RecordingState>(0, &local);
        machine.Active();
    }
    local.clear();
    // If the tick were still registered, this would call into a machine that no longer exists.
    VLSchedule::SP()->Update(0.1f);
    EXPECT_TRUE(local.empty());
}

} // namespace
