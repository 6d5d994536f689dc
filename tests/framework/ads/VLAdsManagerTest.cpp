// The ads manager and its units over a recording platform: lookups, the rewarded result on the
// tag bus, removal, reload timing, interstitial pacing and banner placement; callbacks reach the
// units only through the main-thread dispatcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/ads/VLAdsManager.h"
#include "framework/event/VLEventManager.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/sdk/FakePlatform.h"
#include "framework/sdk/VLPluginSDKMgr.h"
#include "support/EngineState.h"

namespace {

// Each test starts with fresh singletons and a fake platform that records the calls made to it,
// and collects the rewarded results sent on the event bus.
class VLAdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        VLPluginSDKMgr::Reset();
        auto sys = std::make_unique<FakeSystem>();
        // The raw pointer is taken before the move, since ownership passes to VLPluginSDKMgr. It
        // must not be used after the Reset in TearDown.
        m_Sys = sys.get();
        VLPluginSDKMgr::Init(std::move(sys));
        VLEventManager::SP()->AddEvent(VLAdsManager::RewardedVideoOver_ADS,
                                       VLEventHandler::FromLambda([this](const std::string&, const VLArgs& a) {
                                           m_Results.push_back(a.GetBool(0));
                                       }),
                                       this);
    }
    void TearDown() override {
        VLPluginSDKMgr::Reset();
        ResetEngineState();
    }

    // The game's four units, as the game's adapter builds them.
    void InitGameUnits() {
        auto inter = std::make_shared<VLInterstitialUnit>("interstitial");
        // No automatic showing, and at least 180 seconds between shows.
        inter->Init(false, 180.0f);
        M().Init({std::make_shared<VLBannerUnit>("banner"), std::make_shared<VLBannerUnit>("rect"), inter,
                  std::make_shared<VLRewardedvideoUnit>("rewardedvideo")},
                 "cfg", 2.0f);
    }
    // One frame of the main loop: the dispatcher and timers run in the scheduler's pass.
    void Frame(float dt) {
        VLEventManager::SP()->Update();
        VLSchedule::SP()->Update(dt);
    }
    // The small margin keeps rounding in the summed float from adding an extra frame.
    // Seconds(1.5f, 0.5f) runs three frames.
    void Seconds(float s, float dt = 0.1f) {
        for (float t = 0; t < s - 1e-4f; t += dt) Frame(dt);
    }
    VLAdsManager& M() { return *VLAdsManager::SP(); }

    FakeSystem* m_Sys = nullptr;
    // One entry per RewardedVideoOver_ADS event, in order of arrival, so its size also shows lost
    // or doubled events.
    std::vector<bool> m_Results;
};

TEST_F(VLAdsManagerTest, InitCreatesAndLoadsEveryUnitInOrderAndListensToThePlatform) {
    InitGameUnits();
    EXPECT_TRUE(m_Sys->adsInit);
    EXPECT_EQ(m_Sys->adsCfg, "cfg");
    EXPECT_FLOAT_EQ(m_Sys->scale, 2.0f);
    // Each unit is created and loaded before the next one is touched, in the order of the list
    // given to Init.
    EXPECT_EQ(m_Sys->ads.calls, (std::vector<std::string>{"Create banner", "LoadAds banner", "Create rect",
                                                          "LoadAds rect", "Create interstitial", "LoadAds interstitial",
                                                          "Create rewardedvideo", "LoadAds rewardedvideo"}));
    ASSERT_NE(m_Sys->listener, nullptr);
    EXPECT_EQ(VLPluginSDKMgr::ADSListener(), &M());
}

TEST_F(VLAdsManagerTest, UnknownIdAnswersNullAndCallsNothing) {
    InitGameUnits();
    // Drops the calls recorded by Init, so that the final check sees only what the unknown id
    // caused.
    m_Sys->ads.calls.clear();
    EXPECT_EQ(M().ShowAds("nope"), VLAdsCode::Null);
    EXPECT_EQ(M().ShowAds("nope", {0, 0}, nullptr), VLAdsCode::Null);
    EXPECT_FALSE(M().AdsIsReady("nope"));
    EXPECT_FALSE(M().AdsIsPermission("nope"));
    M().HideAds("nope");
    M().ForceUpdatePosition("nope", 1, 2);
    EXPECT_TRUE(m_Sys->ads.calls.empty());
}

TEST_F(VLAdsManagerTest, RewardedVideoShowsOnlyWithPermissionAndWhenReady) {
    InitGameUnits();
    // Neither permission nor readiness is set yet, so this answer also fixes the order of the
    // checks: permission comes first.
    EXPECT_EQ(M().ShowAds("rewardedvideo"), VLAdsCode::NoPermission);
    m_Sys->ads.permission["rewardedvideo"] = true;
    EXPECT_EQ(M().ShowAds("rewardedvideo"), VLAdsCode::NoReady);
    m_Sys->ads.ready["rewardedvideo"] = true;
    EXPECT_EQ(M().ShowAds("rewardedvideo"), VLAdsCode::OK);
    // The count of one shows that the two refused requests never reached the platform.
    EXPECT_EQ(m_Sys->ads.Count("ShowAds rewardedvideo"), 1u);
}

TEST_F(VLAdsManagerTest, RewardedResultIsTrueOnlyForCompleteAndArrivesThroughTheDispatcher) {
    InitGameUnits();
    struct Case {
        const char* type;
        bool watched;
    };
    // The type is compared exactly: a capital letter or an empty text counts as not watched. Such
    // a result is still sent, as false, so listeners always hear how the video ended.
    for (Case c : {Case{"complete", true}, Case{"skipped", false}, Case{"Complete", false}, Case{"", false}}) {
        m_Results.clear();
        m_Sys->listener->onAdRewarded("rewardedvideo", c.type, 1.0f);
        EXPECT_TRUE(m_Results.empty()) << "a platform callback must wait for the main thread";
        Frame(0.016f);
        EXPECT_EQ(m_Results, std::vector<bool>{c.watched}) << c.type;
    }
}

TEST_F(VLAdsManagerTest, CallbacksFromAnotherThreadReachTheUnitOnTheMainThreadInOrder) {
    InitGameUnits();
    const auto mainThread = std::this_thread::get_id();
    std::thread::id sawOn;
    // A second handler on the same event, under its own tag. The fixture's handler stays
    // registered and fills m_Results from the same event.
    VLEventManager::SP()->AddEvent(
        VLAdsManager::RewardedVideoOver_ADS,
        VLEventHandler::FromLambda([&](const std::string&, const VLArgs&) { sawOn = std::this_thread::get_id(); }),
        &sawOn);
    IVLADSListener* l = m_Sys->listener;
    std::thread platform([l] {
        l->onAdOpened("rewardedvideo");
        l->onAdStarted("rewardedvideo");
        l->onAdRewarded("rewardedvideo", "complete", 1.0f);
        l->onAdCompleted("rewardedvideo");
        l->onAdClosed("rewardedvideo");
        l->onAdLoaded("nobody"); // an id without a unit is ignored
    });
    // Joining before the frame means that all the callbacks are already posted when the main
    // thread handles them. Clearing the calls then leaves only those made by that frame.
    platform.join();
    m_Sys->ads.calls.clear();
    Frame(0.016f);
    EXPECT_EQ(sawOn, mainThread);
    EXPECT_EQ(m_Results, std::vector<bool>{true});
    // Started pauses on background, closed resumes and loads the next video.
    EXPECT_EQ(m_Sys->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_Sys->ads.calls, std::vector<std::string>{"LoadAds rewardedvideo"});
}

TEST_F(VLAdsManagerTest, ManyPlatformThreadsPostingWhileTheMainThreadDrainsLoseNothing) {
    InitGameUnits();
    IVLADSListener* l = m_Sys->listener;
    constexpr int THREADS = 4, EACH = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([l, t] {
            // Results alternate between watched and not, shifted by thread. Only their number is
            // checked, as the order between threads is not fixed.
            for (int i = 0; i < EACH; ++i) l->onAdRewarded("rewardedvideo", (i + t) % 2 ? "complete" : "x", 1.0f);
        });
    // The main thread keeps running frames while the platform threads post.
    for (int f = 0; f < 50; ++f) Frame(0.001f);
    for (auto& th : threads) th.join();
    // Picks up whatever was posted after the last of the fifty frames. Without it the total of 4 *
    // 200 = 800 would depend on thread timing.
    Frame(0.001f);
    EXPECT_EQ(m_Results.size(), static_cast<size_t>(THREADS * EACH));
}

TEST_F(VLAdsManagerTest, RemovingAdsKeepsOnlyTheRewardedVideo) {
    InitGameUnits();
    m_Sys->ads.calls.clear();
    // The removal runs inside ExecuteEvent, so no frame is needed before the checks.
    VLEventManager::SP()->ExecuteEvent(VLAdsManager::Remove_ADS, VLArgs());
    // The units go in order of their ids, not in the order they were created, which was banner,
    // rect, interstitial.
    EXPECT_EQ(m_Sys->ads.calls, (std::vector<std::string>{"Destory banner", "Destory interstitial", "Destory rect"}));
    for (const char* id : {"banner", "rect", "interstitial"}) {
        EXPECT_EQ(M().Find(id), nullptr) << id;
        EXPECT_EQ(M().ShowAds(id), VLAdsCode::Null) << id;
    }
    m_Sys->ads.permission["rewardedvideo"] = m_Sys->ads.ready["rewardedvideo"] = true;
    EXPECT_EQ(M().ShowAds("rewardedvideo"), VLAdsCode::OK);

    // A later Init skips every unit that is not a rewarded video.
    m_Sys->ads.calls.clear();
    // The removal outlasts the units it destroyed: banner2 is not even created on the platform.
    M().Init({std::make_shared<VLBannerUnit>("banner2"), std::make_shared<VLRewardedvideoUnit>("video2")}, "", 1.0f);
    EXPECT_EQ(m_Sys->ads.calls, (std::vector<std::string>{"Create video2", "LoadAds video2"}));
}

TEST_F(VLAdsManagerTest, TwoLoadFailuresTenSecondsApartGiveOneReloadFortyFiveSecondsAfterTheSecond) {
    InitGameUnits();
    m_Sys->ads.calls.clear();
    m_Sys->listener->onAdFailedToLoad("rewardedvideo", "no fill");
    // The failure is only posted by the listener call. This frame delivers it to the unit and so
    // starts the countdown.
    Frame(0.1f);
    Seconds(10.0f);
    m_Sys->listener->onAdFailedToLoad("rewardedvideo", "no fill");
    Frame(0.1f);
    EXPECT_TRUE(M().Find("rewardedvideo")->IsFailed());
    // Had the first failure's countdown kept running, its 45 seconds would have ended about 35
    // seconds into this wait.
    Seconds(44.5f);
    EXPECT_EQ(m_Sys->ads.Count("LoadAds rewardedvideo"), 0u) << "the first failure's countdown was restarted";
    // Brings the time since the second failure to about 45.5 seconds, just past the delay.
    Seconds(1.0f);
    EXPECT_EQ(m_Sys->ads.Count("LoadAds rewardedvideo"), 1u);
    // Repeats until a load succeeds, then stops.
    Seconds(45.0f);
    EXPECT_EQ(m_Sys->ads.Count("LoadAds rewardedvideo"), 2u);
    m_Sys->listener->onAdLoaded("rewardedvideo");
    Frame(0.1f);
    EXPECT_FALSE(M().Find("rewardedvideo")->IsFailed());
    // Long enough for two more 45-second periods, so an unstopped timer would raise the count.
    Seconds(100.0f, 0.5f);
    EXPECT_EQ(m_Sys->ads.Count("LoadAds rewardedvideo"), 2u);
}

TEST_F(VLAdsManagerTest, InterstitialWaitsForItsIntervalThenShowsOnceAndCountsAgain) {
    InitGameUnits();
    // The ad is ready from the start, so the None answers below come from the interval alone.
    m_Sys->ads.ready["interstitial"] = true;
    auto* unit = static_cast<VLInterstitialUnit*>(M().Find("interstitial"));
    EXPECT_EQ(M().ShowAds("interstitial"), VLAdsCode::None) << "before 180 s";
    Seconds(179.0f, 0.5f);
    EXPECT_EQ(M().ShowAds("interstitial"), VLAdsCode::None);
    // 180.5 seconds in total. The unit now stops timing and holds the passed interval until a show
    // succeeds.
    Seconds(1.5f, 0.5f);
    EXPECT_TRUE(unit->TimeFull());
    EXPECT_FALSE(unit->Timing());
    m_Sys->ads.ready["interstitial"] = false;
    EXPECT_EQ(M().ShowAds("interstitial"), VLAdsCode::NoReady);
    EXPECT_TRUE(unit->TimeFull()) << "a refused show keeps the interval passed";
    m_Sys->ads.ready["interstitial"] = true;
    // Only a successful show clears the passed interval and starts the count again, which is why
    // the next request answers None although the ad is still ready.
    EXPECT_EQ(M().ShowAds("interstitial"), VLAdsCode::OK);
    EXPECT_FALSE(unit->TimeFull());
    EXPECT_TRUE(unit->Timing());
    EXPECT_EQ(M().ShowAds("interstitial"), VLAdsCode::None);

    // Automatic showing shows by itself when the interval passes and a request answers None.
    auto autoUnit = std::make_shared<VLInterstitialUnit>("auto");
    autoUnit->Init(true, 10.0f);
    M().Init({autoUnit}, "", 1.0f);
    m_Sys->ads.ready["auto"] = true;
    EXPECT_EQ(M().ShowAds("auto"), VLAdsCode::None);
    Seconds(10.5f, 0.5f);
    EXPECT_EQ(m_Sys->ads.Count("ShowAds auto"), 1u);
    // The automatic show came at about 10 seconds and restarted the count, so only around half a
    // second has passed since.
    EXPECT_LT(autoUnit->CurTime(), 1.0f);
}

TEST_F(VLAdsManagerTest, BannerAtAWorldPositionIsSentWithYFromTheTop) {
    InitGameUnits();
    eng::Screen::SetSize(1080, 1920);
    auto* go = eng::GameObject::Create("cam");
    auto* cam = go->AddComponent<eng::Camera>();
    // The orthographic size is half the visible height: 1920 / (2 * 9.6) = 100.
    cam->SetOrthographicSize(9.6f); // 100 pixels per unit on a 1920-pixel-high screen
    // World (0, 0) lands on pixel (540, 300) counted from the bottom left.
    go->GetTransform()->SetPosition({0.0f, 6.6f, -10.0f});
    // With the camera at y = 6.6 the origin lies 660 pixels below the centre line at 960, so at
    // 300. The position sent below relies on this.
    ASSERT_NEAR(cam->View().WorldToPointer({0, 0}).y, 300.0f, 0.01f);

    // A banner answers None even when it is shown, so the recorded calls are the evidence. The
    // position follows the show call.
    EXPECT_EQ(M().ShowAds("banner", {0, 0}, cam), VLAdsCode::None);
    EXPECT_EQ(m_Sys->ads.position["banner"], (std::pair<int, int>{540, 1620}));
    EXPECT_EQ(m_Sys->ads.calls.back(), "ForceUpdatePosition banner");
    EXPECT_EQ(m_Sys->ads.calls[m_Sys->ads.calls.size() - 2], "ShowAds banner");
    // Without a camera the values are screen pixels already, truncated.
    M().ShowAds("rect", {10.9f, 20.7f}, nullptr);
    // y is flipped before it is truncated: 1920 - 20.7 = 1899.3 gives 1899. Truncating first would
    // give 1900.
    EXPECT_EQ(m_Sys->ads.position["rect"], (std::pair<int, int>{10, 1899}));
    eng::Screen::SetSize(640, 1136);
}

} // namespace
