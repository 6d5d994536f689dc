// The screens' rewarded-video call over the real ads manager and a recording platform: the
// dialogs when no video can be shown, the boolean result, the replaced callback, analytics, the
// texts by system language, and the façades before any configuration.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/event/VLEventManager.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/sdk/FakePlatform.h"
#include "framework/sdk/IVLDialogPlatform.h"
#include "framework/sdk/VLDialogManager.h"
#include "framework/sdk/VLPluginSDKMgr.h"
#include "game/ads/AdsUtils.h"
#include "game/ads/XADSManager.h"
#include "game/ads/XAdsAdpater.h"
#include "game/sdk/XAnalysis.h"
#include "game/sdk/XAnalysisAdpater.h"
#include "support/EngineState.h"

namespace {

// Stands in for the dialog platform and keeps the message and close text of each dialog in order.
// The title and the third text are dropped, so no test here can check them.
struct RecordingDialogs : IVLDialogPlatform {
    std::vector<std::pair<std::string, std::string>> shown; // message, close text
    int ShowDialog(const std::string&, const std::string& m, const std::string&, const std::string& c) override {
        shown.emplace_back(m, c);
        // Ids count up from 1, as the dialog is stored before the size is taken.
        return static_cast<int>(shown.size());
    }
    void DissmissDialog(int) override {}
};

// Runs AdsUtils through the real managers down to a FakeSystem, whose answers a test sets with
// Video and whose reports it sends with Report. Ads are not installed in SetUp, because some tests
// need the state before that.
class AdsUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        VLPluginSDKMgr::Reset();
        // The locale is remembered only if it was set, so TearDown can tell whether to restore or
        // to unset it.
        if (const char* l = std::getenv("LC_ALL")) m_SavedLocale = l;
        // The dialog tests expect the Chinese texts, so the language must not depend on the
        // machine.
        setenv("LC_ALL", "zh_CN.UTF-8", 1);
        auto sys = std::make_unique<FakeSystem>();
        // The raw pointer is taken before ownership moves to VLPluginSDKMgr. It must not be used
        // once TearDown has reset that manager.
        m_Sys = sys.get();
        VLPluginSDKMgr::Init(std::move(sys));
        VLDialogManager::SetPlatform(&m_Dialogs);
    }
    void TearDown() override {
        if (m_SavedLocale)
            setenv("LC_ALL", m_SavedLocale->c_str(), 1);
        else
            unsetenv("LC_ALL");
        // The dialog recorder is a member of the fixture and dies with it, so the manager must let
        // go of its address first.
        VLDialogManager::SetPlatform(nullptr);
        XADSManager::Reset();
        XAnalysis::Reset();
        VLPluginSDKMgr::Reset();
        ResetEngineState();
    }
    // Installs an adapter that is already initialised. The last test does these two steps apart to
    // see the state between them.
    void InstallAds() {
        auto adapter = std::make_shared<XAdsAdpater>();
        adapter->Init("{}", 1.0f);
        XADSManager::Init(adapter);
    }
    // Sets what the fake answers for rewarded video only: whether ads are permitted, and whether a
    // video is loaded.
    void Video(bool permission, bool ready) {
        m_Sys->ads.permission["rewardedvideo"] = permission;
        m_Sys->ads.ready["rewardedvideo"] = ready;
    }
    // What the platform reports, then the frame that hands it to the main thread.
    void Report(const std::string& type) {
        m_Sys->listener->onAdRewarded("rewardedvideo", type, 1.0f);
        VLEventManager::SP()->Update();
        VLSchedule::SP()->Update(0.016f);
    }

    FakeSystem* m_Sys = nullptr;
    RecordingDialogs m_Dialogs;
    std::optional<std::string> m_SavedLocale;
};

TEST_F(AdsUtilsTest, WithoutPermissionOrAVideoThePlayerIsToldAndTheScreenNeverHearsBack) {
    InstallAds();
    int calls = 0;
    // A video is ready but permission is missing, so the permission message is expected; the
    // second request turns this around and gets the message about the missing video.
    Video(false, true);
    AdsUtils::SP()->ShowRewardedVideo("装饰差价", [&](bool) { ++calls; });
    Video(true, false);
    AdsUtils::SP()->ShowRewardedVideo("装饰差价", [&](bool) { ++calls; });
    EXPECT_EQ(m_Dialogs.shown, (std::vector<std::pair<std::string, std::string>>{{"没有权限，无法获得广告!", "关闭"},
                                                                                 {"视频广告未填充!", "关闭"}}));
    // Neither refused request may reach the platform.
    EXPECT_EQ(m_Sys->ads.Count("ShowAds rewardedvideo"), 0u);
    // Even a complete report coming in later must not call back, which shows that a refused
    // request leaves no callback waiting.
    Report("complete");
    EXPECT_EQ(calls, 0);
}

TEST_F(AdsUtilsTest, TheResultIsTrueOnlyForACompleteVideoAndArrivesOnce) {
    InstallAds();
    Video(true, true);
    for (auto [type, expected] : {std::pair{"complete", true}, std::pair{"skipped", false}}) {
        // The callback holds a reference to this local, so it must be gone before the next round
        // of the loop. Waiting() being false at the end confirms that.
        std::vector<bool> got;
        AdsUtils::SP()->ShowRewardedVideo("研发教材加速", [&](bool ok) { got.push_back(ok); });
        EXPECT_TRUE(AdsUtils::SP()->Waiting());
        Report(type);
        Report("complete"); // a stray second report reaches nobody
        // Comparing the whole list checks both the value and that it came exactly once.
        EXPECT_EQ(got, std::vector<bool>{expected}) << type;
        EXPECT_FALSE(AdsUtils::SP()->Waiting());
    }
    EXPECT_EQ(m_Sys->ads.Count("ShowAds rewardedvideo"), 2u);
}

TEST_F(AdsUtilsTest, ASecondRequestBeforeTheResultReplacesTheFirstCallback) {
    InstallAds();
    Video(true, true);
    std::vector<std::string> heard;
    AdsUtils::SP()->ShowRewardedVideo("外派任务加速", [&](bool) { heard.push_back("first"); });
    // Asked for while the first request is still waiting. There is one callback slot, so the
    // single report below reaches only this one, with ok true, giving "second+".
    AdsUtils::SP()->ShowRewardedVideo("获得证书", [&](bool ok) { heard.push_back(ok ? "second+" : "second-"); });
    Report("complete");
    EXPECT_EQ(heard, std::vector<std::string>{"second+"});
}

TEST_F(AdsUtilsTest, EveryRequestIsReportedToAnalyticsByItsPlacement) {
    m_Sys->InitAnalysis("{}");
    XAnalysis::Init(std::make_shared<XAnalysisAdpater>());
    InstallAds();
    // With no permission and no video the request is refused, yet its event is expected all the
    // same: analytics counts requests, not videos shown.
    Video(false, false);
    AdsUtils::SP()->ShowRewardedVideo("市场24小时刷新", [](bool) {});
    Video(true, true);
    AdsUtils::SP()->ShowRewardedVideo("精英教育", [](bool) {});
    ASSERT_EQ(m_Sys->analysis.sent.size(), 2u);
    EXPECT_EQ(m_Sys->analysis.sent[0].id, "市场24小时刷新");
    // The event carries the placement name as its id and has no parameters.
    EXPECT_FALSE(m_Sys->analysis.sent[0].params.has_value());
    EXPECT_EQ(m_Sys->analysis.sent[1].id, "精英教育");
}

TEST_F(AdsUtilsTest, TextsFollowTheSystemLanguage) {
    struct Case {
        const char* locale;
        const char* noPermission;
        const char* noReady;
        const char* close;
    };
    // The zh prefix alone does not select Chinese: zh_TW gets the same English texts as en_US.
    for (Case c : {Case{"zh_CN.UTF-8", "没有权限，无法获得广告!", "视频广告未填充!", "关闭"},
                   Case{"en_US.UTF-8", "No Permission!", "No RewardedVideo!", "close"},
                   Case{"zh_TW.UTF-8", "No Permission!", "No RewardedVideo!", "close"}}) {
        // Each row resets the engine state and sets its locale before the first SP() call, so
        // texts chosen for the previous row do not carry over.
        ResetEngineState();
        setenv("LC_ALL", c.locale, 1);
        // This test installs no ads adapter, so the request goes down the refusal path.
        AdsUtils::SP()->ShowRewardedVideo("x", [](bool) {});
        EXPECT_EQ(AdsUtils::SP()->NoPermission(), c.noPermission) << c.locale;
        EXPECT_EQ(AdsUtils::SP()->NoReady(), c.noReady) << c.locale;
        EXPECT_EQ(AdsUtils::SP()->CloseBtn(), c.close) << c.locale;
    }
}

// Goes through three stages: no adapter, an adapter without Init, and an initialised one. A show
// answers 0 in the first, Error in the second and a real code in the third, so callers can tell
// the stages apart.
TEST_F(AdsUtilsTest, WithoutConfigurationQueriesAreFalseAndShowsAnswerZeroOrError) {
    EXPECT_FALSE(XADSManager::AdsIsReady(XADSManager::RewardedvideoAdsID));
    EXPECT_FALSE(XADSManager::AdsIsPermission(XADSManager::RewardedvideoAdsID));
    EXPECT_EQ(XADSManager::ShowRewardedVideo(), 0);
    EXPECT_EQ(XADSManager::ShowInterstitial(), 0);
    XADSManager::ShowBanner(XADSManager::BannerAdsID); // does nothing, and must not fail

    auto adapter = std::make_shared<XAdsAdpater>(); // installed but not initialised
    XADSManager::Init(adapter);
    EXPECT_EQ(XADSManager::ShowRewardedVideo(), static_cast<int>(VLAdsCode::Error));
    EXPECT_EQ(XADSManager::ShowInterstitial(), static_cast<int>(VLAdsCode::Error));
    EXPECT_FALSE(XADSManager::AdsIsReady(XADSManager::RewardedvideoAdsID));
    // Installing an adapter and asking it for ads must not start the platform's ads; only the
    // adapter's Init does.
    EXPECT_FALSE(m_Sys->adsInit);

    adapter->Init("{}", 1.0f);
    adapter->Init("{}", 1.0f); // once only
    // Two Init calls still create the rewarded video once.
    EXPECT_EQ(m_Sys->ads.Count("Create rewardedvideo"), 1u);
    Video(true, true);
    EXPECT_EQ(XADSManager::ShowRewardedVideo(), static_cast<int>(VLAdsCode::OK));
    // The game never asks for an interstitial; one asked for before 180 s answers None.
    EXPECT_EQ(XADSManager::ShowInterstitial(), static_cast<int>(VLAdsCode::None));
}

} // namespace
