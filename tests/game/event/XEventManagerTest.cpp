/*
 * Drives the static event bus with small recording listeners and checks who is called, in what
 * order and with which arguments. A test registers handlers, sends an event and compares the names
 * that the listeners pushed into one shared journal with the expected list. The bus is global
 * state, so the fixture resets and initialises it before each test and resets it again afterwards.
 * Handlers can only be added between those two steps, which the last test checks by resetting the
 * bus midway.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SingletonRegistry.h"
#include "game/event/XEventManager.h"

namespace {

// Stands in for a game object that handles events: it logs its name, then runs an optional hook
// that lets a test throw, inspect arguments or change registrations in the middle of a send.
struct Listener {
    Listener(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}

    std::string name;
    std::vector<std::string>* journal;
    std::function<void(const VLArgs&)> hook;

    void On(const VLArgs& args) {
        // Logged before the hook runs, so a listener whose hook throws still appears in the
        // journal.
        journal->push_back(name);
        if (hook) hook(args);
    }
    // Builds a new handler on every call. Removing with a second H() still works because the bus
    // matches handlers by what they are bound to, not by handler instance.
    XEventManager::XEventHandler H() { return XEventManager::XEventHandler(this, &Listener::On); }
};

// Global because GoldCommand is bound to no object and has nowhere else to record; SetUp empties
// it so that amounts don't leak between tests.
std::vector<int64_t> g_Commanded;
void GoldCommand(const VLArgs& args) { g_Commanded.push_back(args.GetLong(0)); }

enum class XReceiveCertificateEnum : int32_t { Gold = 0, VideoRewarded = 1, DailyTask = 2 };

class XEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SingletonRegistry::ResetAll();
        // MaxNum is the number of events, 75, so the usable ones are 0 to 74.
        XEventManager::Init(XEvent::MaxNum);
        g_Commanded.clear();
    }
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }
    // Returns a copy of the names logged by this one send. If a handler throws, the return is
    // never reached, so the exception test calls SendEvent itself.
    std::vector<std::string> Send(XEvent e, const VLArgs& args = VLArgs()) {
        journal.clear();
        XEventManager::SendEvent(e, args);
        return journal;
    }
    // Declared ahead of the listeners because each keeps its address: members are destroyed in
    // reverse order, so the journal outlives them.
    std::vector<std::string> journal;
    Listener a{"A", &journal}, b{"B", &journal}, c{"C", &journal}, d{"D", &journal};
};

TEST_F(XEventManagerTest, EnumerationValuesAreFixed) {
    struct Case {
        XEvent e;
        int32_t value;
        const char* name;
    };
    // Pins points spread along the enumeration, so a shift anywhere before one of them shows up:
    // an event that pushed UD_Gold from 47 to 48 fails here.
    for (Case k : {Case{XEvent::Room_Start, 0, "Room_Start"}, Case{XEvent::TokenPopPanelData, 11, "TokenPopPanelData"},
                   Case{XEvent::CB_Gold, 12, "CB_Gold"}, Case{XEvent::CB_WorkTaskSpeedUp, 43, "CB_WorkTaskSpeedUp"},
                   Case{XEvent::CB_CertificateBuy, 46, "CB_CertificateBuy"}, Case{XEvent::UD_Gold, 47, "UD_Gold"},
                   Case{XEvent::UD_TeacbookMerge, 58, "UD_TeacbookMerge"}, Case{XEvent::UD_Guide, 67, "UD_Guide"},
                   Case{XEvent::UD_AdditionalReward, 74, "UD_AdditionalReward"}, Case{XEvent::MaxNum, 75, "MaxNum"}}) {
        EXPECT_EQ(static_cast<int32_t>(k.e), k.value) << k.name;
        EXPECT_STREQ(XEventName(k.e), k.name);
    }
}

TEST_F(XEventManagerTest, AddingTwiceAndRemovingOnceLeavesTheHandlerUnregistered) {
    XEventManager::AddEvent(a.H(), XEvent::CB_Gold);
    XEventManager::AddEvent(a.H(), XEvent::CB_Gold);
    // One "A", not two: the second add of an equal handler is dropped, which is why a single
    // removal is enough below.
    EXPECT_EQ(Send(XEvent::CB_Gold), (std::vector<std::string>{"A"}));
    XEventManager::RemoveEvent(a.H(), XEvent::CB_Gold);
    EXPECT_TRUE(Send(XEvent::CB_Gold).empty());
    EXPECT_FALSE(XEventManager::HasHandler(a.H(), XEvent::CB_Gold));
    XEventManager::RemoveEvent(a.H(), XEvent::CB_Gold); // absent: nothing happens
    EXPECT_EQ(XEventManager::HandlerCount(XEvent::CB_Gold), 0u);
}

TEST_F(XEventManagerTest, HandlersRunInAddOrderAndANewcomerTakesTheFreedPlace) {
    XEventManager::AddEvent(a.H(), XEvent::UD_FurnitureChange);
    XEventManager::AddEvent(b.H(), XEvent::UD_FurnitureChange);
    XEventManager::AddEvent(c.H(), XEvent::UD_FurnitureChange);
    EXPECT_EQ(Send(XEvent::UD_FurnitureChange), (std::vector<std::string>{"A", "B", "C"}));
    XEventManager::RemoveEvent(b.H(), XEvent::UD_FurnitureChange);
    XEventManager::AddEvent(d.H(), XEvent::UD_FurnitureChange);
    // Removing B leaves the middle slot free and D fills it, giving A, D, C. Plain appending would
    // give A, C, D.
    EXPECT_EQ(Send(XEvent::UD_FurnitureChange), (std::vector<std::string>{"A", "D", "C"}));
    // Other events are untouched by all this.
    EXPECT_TRUE(Send(XEvent::UD_FurnitureUnLock).empty());
}

TEST_F(XEventManagerTest, IntegersOfBothWidthsEnumsAndObjectsTravelByPosition) {
    // A command is a static function bound to no object.
    XEventManager::AddEvent(&GoldCommand, XEvent::UD_Gold);
    XEventManager::SendEvent(XEvent::UD_Gold, VLArgs::Of(int32_t{400}));
    XEventManager::SendEvent(XEvent::UD_Gold, VLArgs::Of(int64_t{400}));
    // Too large for 32 bits, so it arrives intact only if nothing on the way narrows it. The two
    // sends of 400 show that GetLong also accepts a 32-bit argument.
    XEventManager::SendEvent(XEvent::UD_Gold, VLArgs::Of(int64_t{5000000000000}));
    EXPECT_EQ(g_Commanded, (std::vector<int64_t>{400, 400, 5000000000000}));

    struct Record {
        int id;
    };
    auto record = std::make_shared<Record>(Record{7});
    // Set at the end of the hook; without it the test would pass even if the handler were never
    // called.
    bool checked = false;
    a.hook = [&](const VLArgs& args) {
        EXPECT_TRUE(args.IsEnum(0));
        // An enum keeps its own kind although its underlying type is int32_t, so a receiver has to
        // read it with GetEnum.
        EXPECT_FALSE(args.IsInt(0));
        EXPECT_EQ(args.GetEnum<XReceiveCertificateEnum>(0), XReceiveCertificateEnum::VideoRewarded);
        EXPECT_TRUE(args.IsInt(1));
        EXPECT_THROW(args.GetInt(2), std::invalid_argument); // a long is not narrowed
        EXPECT_EQ(args.GetLong(2), int64_t{1} << 40);
        EXPECT_EQ(args.GetShared<Record>(3)->id, 7);
        checked = true;
    };
    XEventManager::AddEvent(a.H(), XEvent::CB_CertificateBuy);
    XEventManager::SendEvent(XEvent::CB_CertificateBuy,
                             VLArgs::Of(XReceiveCertificateEnum::VideoRewarded, 20101, int64_t{1} << 40, record));
    EXPECT_TRUE(checked);
}

TEST_F(XEventManagerTest, AnExceptionFromAHandlerEndsTheSendAndReachesTheSender) {
    b.hook = [](const VLArgs& args) { (void)args.GetInt(0); }; // the array is empty
    XEventManager::AddEvent(a.H(), XEvent::CB_Prestige);
    XEventManager::AddEvent(b.H(), XEvent::CB_Prestige);
    XEventManager::AddEvent(c.H(), XEvent::CB_Prestige);
    journal.clear();
    EXPECT_THROW(XEventManager::SendEvent(XEvent::CB_Prestige, VLArgs()), std::invalid_argument);
    // C is missing because the exception left the send before its turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    b.hook = nullptr;
    // The throw cost no registrations: with the hook gone, all three run again in the old order.
    EXPECT_EQ(Send(XEvent::CB_Prestige), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(XEventManagerTest, ChangesDuringASendAffectOnlyLaterSends) {
    // Runs first, while B and C are still waiting for their turn in the same send.
    a.hook = [&](const VLArgs&) {
        XEventManager::RemoveEvent(b.H(), XEvent::CB_MarketBuy);
        XEventManager::AddEvent(d.H(), XEvent::CB_MarketBuy); // takes b's slot
    };
    XEventManager::AddEvent(a.H(), XEvent::CB_MarketBuy);
    XEventManager::AddEvent(b.H(), XEvent::CB_MarketBuy);
    XEventManager::AddEvent(c.H(), XEvent::CB_MarketBuy);
    // B is skipped although it was registered when the send began, and D, now in B's slot, has to
    // wait for the next send.
    EXPECT_EQ(Send(XEvent::CB_MarketBuy), (std::vector<std::string>{"A", "C"}));
    a.hook = [&](const VLArgs&) { XEventManager::ClearAllHandler(); };
    // The slots now hold A, D, C. A clears them all during its own call, so neither D nor C is
    // reached.
    EXPECT_EQ(Send(XEvent::CB_MarketBuy), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Send(XEvent::CB_MarketBuy).empty());
}

TEST_F(XEventManagerTest, ArrayFormsAndClearing) {
    XEventManager::AddEvent(a.H(), {XEvent::Room_EnterRenovate, XEvent::Room_ExiteRenovate});
    XEventManager::AddEvent(b.H(), std::vector<XEvent>{XEvent::Room_ExiteRenovate});
    EXPECT_EQ(Send(XEvent::Room_EnterRenovate), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Send(XEvent::Room_ExiteRenovate), (std::vector<std::string>{"A", "B"}));
    // Clears this event for both listeners but leaves A registered for the other event, as the
    // next two sends show.
    XEventManager::ClearHandler(XEvent::Room_ExiteRenovate);
    EXPECT_TRUE(Send(XEvent::Room_ExiteRenovate).empty());
    EXPECT_EQ(Send(XEvent::Room_EnterRenovate), (std::vector<std::string>{"A"}));
    XEventManager::ClearAllHandler();
    EXPECT_TRUE(Send(XEvent::Room_EnterRenovate).empty());
}

TEST_F(XEventManagerTest, MisuseIsReportedAndResetEndsTheBus) {
    // MaxNum is one past the last event, so it is refused as a target.
    EXPECT_THROW(XEventManager::AddEvent(a.H(), XEvent::MaxNum), std::logic_error);
    EXPECT_THROW(XEventManager::AddEvent(XEventManager::XEventHandler(), XEvent::CB_Gold), std::invalid_argument);
    XEventManager::AddEvent(a.H(), XEvent::CB_Gold);
    eng::SingletonRegistry::ResetAll();
    EXPECT_FALSE(XEventManager::IsInitialised());
    EXPECT_TRUE(Send(XEvent::CB_Gold).empty()); // sending to an uninitialised bus does nothing
    EXPECT_THROW(XEventManager::AddEvent(a.H(), XEvent::CB_Gold), std::logic_error);
    XEventManager::Init(XEvent::MaxNum);
    // Initialising again starts from empty lists; the handler added before the reset does not come
    // back.
    EXPECT_EQ(XEventManager::HandlerCount(XEvent::CB_Gold), 0u);
}

} // namespace
