/*
 * Checks the order and lifetime rules of the event bus, above all when handlers change it during a
 * delivery. Subscribers write their names into a shared journal, so the order of delivery can be
 * compared as a list. Removal has two stages: RemoveEvent and RemoveAllEvent only mark an entry,
 * which is skipped from then on, and Update() takes it out of the maps. Tests that need the entry
 * really gone must call Update() first.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SingletonRegistry.h"
#include "framework/event/VLEventManager.h"

namespace {

const std::string TAG = "VLUIShow";
const std::string OTHER = "VLUIHide";

// A subscriber that logs "<name>" (or "<name>2" from its second handler) into a shared journal
// and may run a hook to act on the bus from inside a delivery.
struct Listener {
    Listener(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}

    std::string name;
    std::vector<std::string>* journal;
    // Optional; an empty hook is skipped. It runs after the name is written, so the journal shows
    // the outer handler before anything the hook causes.
    std::function<void(const std::string&, const VLArgs&)> hook;

    void On(const std::string& tag, const VLArgs& args) {
        journal->push_back(name);
        if (hook) hook(tag, args);
    }
    void OnSecond(const std::string&, const VLArgs&) { journal->push_back(name + "2"); }

    // The handler is bound to this object's address, so a Listener must stay in place while it is
    // subscribed.
    VLEventHandler H() { return VLEventHandler(this, &Listener::On); }
    VLEventHandler SecondH() { return VLEventHandler(this, &Listener::OnSecond); }
};

class VLEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { eng::SingletonRegistry::ResetAll(); }
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }
    VLEventManager& Bus() { return *VLEventManager::SP(); }
    // Empties the journal before sending, so the result holds this delivery alone. It is returned
    // as a copy that later deliveries do not change.
    std::vector<std::string> Deliver(const std::string& tag = TAG) {
        journal.clear();
        Bus().ExecuteEvent(tag, VLArgs());
        return journal;
    }
    std::vector<std::string> journal;
    Listener a{"A", &journal}, b{"B", &journal}, c{"C", &journal}, d{"D", &journal};
};

// The list is walked from its end: [A, B, C] gives C, B, A. When the pass takes out A, the last
// entry fills its place and leaves [C, B], so the order becomes B, C.
TEST_F(VLEventManagerTest, NewestFirstUntilARemovalMovesTheNewestIntoItsPlace) {
    Bus().AddEvent(TAG, a.H(), &a);
    Bus().AddEvent(TAG, b.H(), &b);
    Bus().AddEvent(TAG, c.H(), &c);
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"C", "B", "A"}));

    Bus().RemoveEvent(TAG, &a);
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"C", "B"})); // marked: skipped before the pass
    Bus().Update();
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(Bus().HasTarget(&a));
}

TEST_F(VLEventManagerTest, HandlersReceiveTheTagAndTheArguments) {
    std::string seenTag;
    int32_t seenId = 0;
    a.hook = [&](const std::string& tag, const VLArgs& args) {
        seenTag = tag;
        seenId = args.GetInt(0);
    };
    Bus().AddEvent(TAG, a.H(), &a);
    Bus().AddEvent(OTHER, b.H(), &b);
    // The tag reaches its own subscribers only: B listens to the other tag and stays out of the
    // journal.
    Bus().ExecuteEvent(TAG, VLArgs::Of(50014));
    EXPECT_EQ(seenTag, TAG);
    EXPECT_EQ(seenId, 50014);
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
    // Nobody subscribed: nothing happens.
    Bus().ExecuteEvent("UIDestoryAll", VLArgs());
    Bus().RemoveEvent("UIDestoryAll", &a);
    Bus().RemoveAllEvent(&d);
    Bus().Update();
    EXPECT_EQ(journal.size(), 1u);
}

// A delivery covers only the subscribers present when it began, even if the list grows under it.
TEST_F(VLEventManagerTest, SubscribersAddedDuringADeliveryWaitForTheNextOne) {
    std::vector<Listener> crowd;
    crowd.reserve(300);
    for (int i = 0; i < 300; ++i) crowd.emplace_back("n", &journal);
    a.hook = [&](const std::string&, const VLArgs&) {
        // A's hook runs in both deliveries; this keeps it from subscribing the newcomers twice.
        if (Bus().IsSubscribed(TAG, &b)) return;
        Bus().AddEvent(TAG, b.H(), &b);
        // Enough newcomers to make the tag's list grow while it is walked.
        for (auto& l : crowd) Bus().AddEvent(TAG, l.H(), &l);
    };
    Bus().AddEvent(TAG, c.H(), &c);
    Bus().AddEvent(TAG, a.H(), &a);
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"A", "C"}));
    auto next = Deliver();
    // C, A, B and the 300 newcomers make 303. Walked from the end, the newcomers take places 0 to
    // 299 and B follows at 300.
    ASSERT_EQ(next.size(), 303u);
    EXPECT_EQ(next[300], "B");
}

// C runs first and removes A, which is marked before its turn and gets nothing. B removes itself
// while running, which does not disturb the delivery.
TEST_F(VLEventManagerTest, SubscriberRemovedByAnEarlierHandlerIsSkipped) {
    c.hook = [&](const std::string&, const VLArgs&) { Bus().RemoveEvent(TAG, &a); };
    b.hook = [&](const std::string&, const VLArgs&) { Bus().RemoveAllEvent(&b); }; // itself
    Bus().AddEvent(TAG, a.H(), &a);
    Bus().AddEvent(TAG, b.H(), &b);
    Bus().AddEvent(TAG, c.H(), &c);
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"C", "B"}));
    Bus().Update();
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"C"}));
}

TEST_F(VLEventManagerTest, SendingTheSameTagFromAHandlerNestsAFullDelivery) {
    int depth = 0;
    c.hook = [&](const std::string& tag, const VLArgs& args) {
        // Only the first call sends again; without the depth check C would recurse without end.
        if (depth++ == 0) Bus().ExecuteEvent(tag, args);
    };
    Bus().AddEvent(TAG, a.H(), &a);
    Bus().AddEvent(TAG, b.H(), &b);
    Bus().AddEvent(TAG, c.H(), &c);
    // The outer C comes first, then the whole nested delivery C, B, A, then the outer one goes on
    // with B, A.
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"C", "C", "B", "A", "B", "A"}));
}

// Tag and target together identify a subscription. Adding the pair again changes nothing, and
// adding it while it is only marked for removal revives it with its old handler.
TEST_F(VLEventManagerTest, ReSubscribingKeepsTheFirstHandlerEvenWhenRevived) {
    Bus().AddEvent(TAG, a.H(), &a);
    Bus().AddEvent(TAG, a.SecondH(), &a);
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Bus().SubscriberCount(TAG), 1u);

    Bus().RemoveEvent(TAG, &a);
    Bus().AddEvent(TAG, a.SecondH(), &a); // revived before the pass, with its first handler
    Bus().Update();
    EXPECT_TRUE(Bus().IsSubscribed(TAG, &a));
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"A"}));

    // After a pass the pair starts anew and takes the new handler.
    Bus().RemoveEvent(TAG, &a);
    Bus().Update();
    Bus().AddEvent(TAG, a.SecondH(), &a);
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"A2"}));
}

// The bus keeps subscribers by tag and by target. After RemoveAllEvent the pair no longer counts
// as subscribed, but both maps are emptied of it only by Update(); B's entry is untouched.
TEST_F(VLEventManagerTest, RemoveAllEventEmptiesBothMapsAfterThePass) {
    Bus().AddEvent(TAG, a.H(), &a);
    Bus().AddEvent(OTHER, a.H(), &a);
    Bus().AddEvent(TAG, b.H(), &b);
    Bus().RemoveAllEvent(&a);
    EXPECT_FALSE(Bus().IsSubscribed(TAG, &a));
    EXPECT_TRUE(Bus().HasTarget(&a)); // still listed until the pass
    Bus().Update();
    EXPECT_FALSE(Bus().HasTarget(&a));
    EXPECT_EQ(Bus().SubscriberCount(OTHER), 0u);
    EXPECT_EQ(Bus().SubscriberCount(TAG), 1u);
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(Deliver(OTHER).empty());
}

TEST_F(VLEventManagerTest, LambdaSubscriberMayEndItselfAndTheBusMayGoWhileEntriesAreKept) {
    // The counter is shared with the lambda, so the test can still read it after the bus has
    // dropped the handler.
    auto counter = std::make_shared<int>(0);
    // The lambda's captured state must survive its own unsubscription and the pass.
    Bus().AddEvent(TAG, VLEventHandler::FromLambda([this, counter](const std::string&, const VLArgs&) {
                       ++*counter;
                       // The target serves only as an identity, so the journal's address will do
                       // for a lambda that has no object of its own.
                       Bus().RemoveAllEvent(&journal);
                   }),
                   &journal);
    Bus().ExecuteEvent(TAG, VLArgs());
    // The entry is marked but not yet taken out, so this second delivery must skip it; the counter
    // stays at 1.
    Bus().ExecuteEvent(TAG, VLArgs());
    Bus().Update();
    EXPECT_EQ(*counter, 1);
    Bus().AddEvent(TAG, a.H(), &a);
    // The bus is destroyed with A still subscribed. The next SP() call creates a new one with no
    // entries.
    eng::SingletonRegistry::ResetAll();
    EXPECT_TRUE(Deliver().empty()); // a fresh bus knows nobody
}

} // namespace
