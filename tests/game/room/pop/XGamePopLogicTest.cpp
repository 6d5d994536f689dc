// The start-up pop-up queue on its own: nothing before Start, one pop-up per due tick, the next
// when the shown one closes or when another is pushed, and a screen pop-up that outlives being
// overtaken and still closes when its screen goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIMananger.h"
#include "game/room/pop/XGamePopBase.h"
#include "game/room/pop/XGamePopLogic.h"
#include "game/room/pop/XGamePopOfflineIncome.h"
#include "support/EngineState.h"

namespace {

std::vector<std::string> g_Shown;

class NamedPop : public XGamePopBase {
public:
    explicit NamedPop(std::string name) : m_Name(std::move(name)) {}
    void Pop() override { g_Shown.push_back(m_Name); }
    void Close() { ClosePop(); }

private:
    std::string m_Name;
};

class FakeScreen : public VLUIBaseCtrl {
public:
    bool Show() override { return m_isShow = true; }
    void Hide() override { m_isShow = false; }
};

class XGamePopLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        g_Shown.clear();
    }
    void TearDown() override { ResetEngineState(); }
    void Tick() { VLSchedule::SP()->Update(1.0f / 60.0f); }
};

TEST_F(XGamePopLogicTest, PopUpsWaitForStartThenComeOnePerDueTick) {
    XGamePopLogic queue;
    auto a = std::make_shared<NamedPop>("a");
    auto b = std::make_shared<NamedPop>("b");
    auto c = std::make_shared<NamedPop>("c");
    queue.Push(a);
    queue.Push(b);
    Tick();
    EXPECT_TRUE(g_Shown.empty()) << "nothing before Start";
    queue.Start();
    Tick();
    Tick();
    EXPECT_EQ(g_Shown, std::vector<std::string>{"a"}) << "b waits for a to close";
    a->Close();
    Tick();
    EXPECT_EQ(g_Shown, (std::vector<std::string>{"a", "b"}));
    // A push while b is still shown brings c on at the next tick.
    queue.Push(c);
    Tick();
    EXPECT_EQ(g_Shown, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(queue.Count(), 0u);
    b->Close();
    c->Close();
    Tick();
    EXPECT_EQ(g_Shown.size(), 3u);
}

TEST_F(XGamePopLogicTest, AnOvertakenScreenPopUpStillWatchesItsScreen) {
    auto screen = std::make_shared<FakeScreen>();
    VLUIMananger::SP()->RegisterUICtrl(50018, screen);
    XGamePopLogic queue;
    queue.Start();
    auto offline = std::make_shared<XGamePopOfflineIncome>();
    queue.Push(offline);
    Tick();
    ASSERT_TRUE(screen->IsShow());
    // Overtaken by a push: the offline pop-up is no longer the newest but must stay alive.
    queue.Push(std::make_shared<NamedPop>("next"));
    Tick();
    EXPECT_EQ(g_Shown, std::vector<std::string>{"next"});
    std::weak_ptr<XGamePopOfflineIncome> watch = offline;
    offline.reset();
    Tick();
    EXPECT_FALSE(watch.expired()) << "the queue keeps a shown pop-up until it closes";
    EXPECT_FALSE(watch.lock()->IsClosed());
    screen->Hide();
    Tick();
    Tick();
    EXPECT_TRUE(watch.expired()) << "closed and released";
}

} // namespace
