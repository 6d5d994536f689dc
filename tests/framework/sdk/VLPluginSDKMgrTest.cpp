// The plug-in bridge: installing the platform, the forwarding of calls and of ad callbacks, the
// platform form of analytics parameters, and native dialogs answered by id.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/sdk/FakePlatform.h"
#include "framework/sdk/IVLADSListener.h"
#include "framework/sdk/IVLDialogPlatform.h"
#include "framework/sdk/VLDialogManager.h"
#include "framework/sdk/VLPluginSDKMgr.h"
#include "support/EngineState.h"

namespace {

// Turns each callback into one line of text, so a test can compare both which callbacks arrived
// and their order. The reward amount is not recorded.
struct CountingListener : IVLADSListener {
    std::vector<std::string> seen;
    void onAdLoaded(const std::string& id) override { seen.push_back("loaded " + id); }
    void onAdFailedToLoad(const std::string& id, const std::string& r) override {
        seen.push_back("failed " + id + " " + r);
    }
    void onAdStarted(const std::string& id) override { seen.push_back("started " + id); }
    void onAdOpened(const std::string& id) override { seen.push_back("opened " + id); }
    void onAdClosed(const std::string& id) override { seen.push_back("closed " + id); }
    void onAdLeftApplication(const std::string& id) override { seen.push_back("left " + id); }
    void onAdRewarded(const std::string& id, const std::string& t, float) override {
        seen.push_back("rewarded " + id + " " + t);
    }
    void onAdCompleted(const std::string& id) override { seen.push_back("completed " + id); }
};

// The manager is reached through static calls, so an installed system or receiver would outlive a
// test. Resetting on both sides keeps the tests independent of their order.
class VLPluginSDKMgrTest : public ::testing::Test {
protected:
    void SetUp() override { VLPluginSDKMgr::Reset(); }
    void TearDown() override { VLPluginSDKMgr::Reset(); }
};

TEST_F(VLPluginSDKMgrTest, InitWithoutAnImplementationRaisesSystemIsNull) {
    // Caught by hand rather than with EXPECT_THROW, because the message text is checked as well as
    // the type.
    try {
        VLPluginSDKMgr::Init(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "System is Null");
    }
    // A refused Init leaves no system installed.
    EXPECT_EQ(VLPluginSDKMgr::System(), nullptr);
    // Nothing installed: every call does nothing and the interfaces are absent.
    VLPluginSDKMgr::InitADS("x", 1.0f);
    VLPluginSDKMgr::ExiteGame();
    EXPECT_EQ(VLPluginSDKMgr::ADSPlugin(), nullptr);
    EXPECT_EQ(VLPluginSDKMgr::AnalysisPlugin(), nullptr);
}

TEST_F(VLPluginSDKMgrTest, ThePlatformsListenerForwardsToTheReceiverInForceWhenACallbackArrives) {
    auto sys = std::make_unique<FakeSystem>();
    // The raw pointer is taken before the move, since sys is empty afterwards. The manager then
    // owns the object, so fake is valid only while that system stays installed.
    FakeSystem* fake = sys.get();
    VLPluginSDKMgr::Init(std::move(sys));
    VLPluginSDKMgr::InitADS("cfg", 0.5f);
    ASSERT_NE(fake->listener, nullptr);
    fake->listener->onAdLoaded("early"); // no receiver yet: dropped
    CountingListener a, b;
    VLPluginSDKMgr::SetADSListener(&a);
    fake->listener->onAdFailedToLoad("banner", "why");
    fake->listener->onAdRewarded("rewardedvideo", "complete", 1.0f);
    // Only the receiver is swapped. The platform keeps the listener it got at InitADS, so that
    // listener has to look up the receiver at each callback instead of remembering the first one.
    VLPluginSDKMgr::SetADSListener(&b);
    fake->listener->onAdClosed("rewardedvideo");
    // The "early" callback shows up in neither list: callbacks that arrive without a receiver are
    // not queued for the next one.
    EXPECT_EQ(a.seen, (std::vector<std::string>{"failed banner why", "rewarded rewardedvideo complete"}));
    EXPECT_EQ(b.seen, std::vector<std::string>{"closed rewardedvideo"});
}

TEST_F(VLPluginSDKMgrTest, TheNoPluginPlatformCreatesNothing) {
    // Unlike the null case above, a system is installed here, yet both interfaces stay null even
    // after their init calls. Callers have to check the plug-in pointers, not just the system.
    VLPluginSDKMgr::Init(std::make_unique<VLPluginSDKNone>());
    VLPluginSDKMgr::InitADS("{}", 1.0f);
    VLPluginSDKMgr::InitAnalysis("{}");
    EXPECT_EQ(VLPluginSDKMgr::ADSPlugin(), nullptr);
    EXPECT_EQ(VLPluginSDKMgr::AnalysisPlugin(), nullptr);
}

TEST(VLAnalysisPluginTest, TextStaysTextEverythingElseBecomesANumberAndEmptyMapsAreNull) {
    FakeAnalysisPlugin plugin;
    // The values are written with exact types so that both integer widths, float, bool and text
    // are each converted at least once.
    VLAnalysisParams params{
        {"count", int32_t{3}}, {"name", std::string("额外收益")}, {"big", int64_t{1} << 40}, {"rate", 0.1f},
        {"on", true},          {"digits", std::string("42")}};
    plugin.CustomEvent("e", &params);
    ASSERT_EQ(plugin.sent.size(), 1u);
    ASSERT_TRUE(plugin.sent[0].params.has_value());
    const VLPlatformParams& p = *plugin.sent[0].params;
    EXPECT_EQ(std::get<double>(p.at("count")), 3.0);
    EXPECT_EQ(std::get<std::string>(p.at("name")), "额外收益");
    // 2 to the power of 40 is 1099511627776, well below 2 to the power of 53, so a double holds it
    // exactly and an equality check is valid.
    EXPECT_EQ(std::get<double>(p.at("big")), 1099511627776.0);
    // Through the float's text: 0.1, not 0.100000001490116...
    EXPECT_EQ(std::get<double>(p.at("rate")), 0.1);
    EXPECT_EQ(std::get<double>(p.at("on")), 1.0);
    EXPECT_EQ(std::get<std::string>(p.at("digits")), "42") << "a text of digits stays text";

    VLAnalysisParams empty;
    plugin.CustomEvent("empty", &empty);
    plugin.CustomEvent("none", nullptr);
    // The events are still sent, as the second and third entries; only their parameters are
    // missing. An empty map and a null pointer look the same to the platform.
    EXPECT_FALSE(plugin.sent[1].params.has_value());
    EXPECT_FALSE(plugin.sent[2].params.has_value());
}

// Dialogs shown on a recording platform; answers come back as the plug-in sends them.
struct FakeDialogs : IVLDialogPlatform {
    struct Shown {
        std::string title, msg, ok, close;
    };
    std::vector<Shown> shown;
    std::vector<int> dismissed;
    // The first dialog gets id 7 and the next 8; the tests use these numbers as literals.
    int next = 7;
    bool refuse = false;
    // A refusal returns -1, records nothing and uses up no id.
    int ShowDialog(const std::string& t, const std::string& m, const std::string& o, const std::string& c) override {
        if (refuse) return -1;
        shown.push_back({t, m, o, c});
        return next++;
    }
    void DissmissDialog(int id) override { dismissed.push_back(id); }
};

class VLDialogManagerTest : public ::testing::Test {
protected:
    // The platform pointer and the log listener both refer to members of this fixture, so TearDown
    // has to unhook them before the fixture is destroyed.
    void SetUp() override {
        ResetEngineState();
        VLDialogManager::SetPlatform(&m_Platform);
        m_LogId = eng::Log::AddListener([this](eng::Log::Level, const std::string& line) { m_Log.push_back(line); });
    }
    void TearDown() override {
        eng::Log::RemoveListener(m_LogId);
        VLDialogManager::SetPlatform(nullptr);
        ResetEngineState();
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : m_Log)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    FakeDialogs m_Platform;
    std::vector<std::string> m_Log;
    int m_LogId = 0;
};

TEST_F(VLDialogManagerTest, CancelOfARegisteredDialogAnswersFalseOnceAndASecondOnlyLogs) {
    // Set before any answer arrives, because the messages about undefined ids are looked for in
    // the collected log lines.
    eng::Log::SetLevel(eng::Log::Level::Debug);
    std::vector<bool> answers;
    int id = VLDialogManager::SP()->ShowDialogOK("标题", "退出游戏?", "确定", "取消",
                                                 [&](bool ok) { answers.push_back(ok); });
    ASSERT_EQ(id, 7);
    ASSERT_EQ(m_Platform.shown.size(), 1u);
    EXPECT_EQ(m_Platform.shown[0].msg, "退出游戏?");
    EXPECT_EQ(m_Platform.shown[0].ok, "确定");
    EXPECT_EQ(m_Platform.shown[0].close, "取消");

    VLDialogManager::SP()->OnCancel("7");
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The first answer used up the registration, so the same id is now unknown: the callback stays
    // silent and only a log line appears.
    VLDialogManager::SP()->OnCancel("7");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Logged("undefined id:7"));
    eng::Log::SetLevel(eng::Log::Level::Info);
}

TEST_F(VLDialogManagerTest, SubmitAnswersTrueDismissAnswersFalseAndBadIdsOnlyLog) {
    eng::Log::SetLevel(eng::Log::Level::Debug);
    std::vector<std::string> answers;
    int a = VLDialogManager::SP()->ShowDialogClose("", "视频广告未填充!", "关闭",
                                                   [&](bool ok) { answers.push_back(ok ? "a+" : "a-"); });
    int b = VLDialogManager::SP()->ShowDialog("t", "m", [&](bool ok) { answers.push_back(ok ? "b+" : "b-"); });
    EXPECT_EQ(m_Platform.shown[0].close, "关闭");
    EXPECT_EQ(m_Platform.shown[0].ok, "");
    EXPECT_EQ(m_Platform.shown[1].ok + m_Platform.shown[1].close, "");
    // The second dialog has id 8, so a parser that stopped at the first non-digit would take "8x"
    // as a valid answer to it. The last text has twenty digits and exceeds even a 64-bit integer.
    for (const char* bad : {"", "x7", "8x", "-", "99999999999999999999"}) VLDialogManager::SP()->OnSubmit(bad);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Logged("undefined id:8x"));

    // Answered in reverse order of opening, which shows that answers are matched by id and not by
    // position.
    VLDialogManager::SP()->OnSubmit(std::to_string(b));
    // Dismissing does two things: it tells the platform to close the dialog and answers the
    // callback with false. A submit does not go back to the platform, so only a is in the
    // dismissed list.
    VLDialogManager::SP()->DissmissDialog(a);
    EXPECT_EQ(answers, (std::vector<std::string>{"b+", "a-"}));
    EXPECT_EQ(m_Platform.dismissed, std::vector<int>{a});
    EXPECT_EQ(VLDialogManager::SP()->Open(), 0u);
    VLDialogManager::SP()->DissmissDialog(a);
    EXPECT_TRUE(Logged("undefined id:" + std::to_string(a)));
    eng::Log::SetLevel(eng::Log::Level::Info);
}

TEST_F(VLDialogManagerTest, AnAnswerMayOpenTheNextDialogAndADialogThePlatformRefusedIsNotKept) {
    int second = -1;
    // The callback registers a new dialog while the answer to the first is still being handled, so
    // the manager's table changes in the middle of OnSubmit. The new dialog has no callback but
    // still counts as registered.
    VLDialogManager::SP()->ShowDialog("", "one",
                                      [&](bool) { second = VLDialogManager::SP()->ShowDialog("", "two", nullptr); });
    VLDialogManager::SP()->OnSubmit("7");
    EXPECT_EQ(second, 8);
    EXPECT_TRUE(VLDialogManager::SP()->IsRegistered(8));

    // The platform's -1 is passed on to the caller but never stored as an id; otherwise the later
    // cancel of "-1" would run the callback.
    m_Platform.refuse = true;
    bool called = false;
    EXPECT_EQ(VLDialogManager::SP()->ShowDialog("", "three", [&](bool) { called = true; }), -1);
    EXPECT_FALSE(VLDialogManager::SP()->IsRegistered(-1));
    VLDialogManager::SP()->OnCancel("-1");
    EXPECT_FALSE(called);
}

} // namespace
