// The desktop platform: the demo ad provider (loads, fill share, the callbacks' thread and order,
// the overlay and banners), analytics lines, the device id, and the start-up from the encrypted
// configuration assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITree.h"
#include "framework/ads/VLAdsManager.h"
#include "framework/event/VLEventManager.h"
#include "framework/save/TempDir.h"
#include "framework/save/VLEncrypt.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/sdk/IVLADSListener.h"
#include "framework/sdk/VLPluginSDKMgr.h"
#include "game/ads/XADSManager.h"
#include "game/config/GameSettings.h"
#include "game/sdk/XAnalysis.h"
#include "game/sdk/XPluginSDKUtil.h"
#include "game/sdk/desktop/VLADSPluginDesktop.h"
#include "game/sdk/desktop/VLAnalysisPluginDesktop.h"
#include "game/sdk/desktop/XDesktopDeviceID.h"
#include "game/userdata/XSaveSettings.h"
#include "support/UITestScene.h"

namespace {

// Records the callbacks with the thread they came on; the platform's thread writes, the test reads.
struct Recorder : IVLADSListener {
    // Guards both lists, which Add fills together.
    std::mutex lock;
    std::vector<std::string> seen;
    // Take does not clear this list, so back() still gives the thread of the last callback after
    // seen has been emptied.
    std::vector<std::thread::id> threads;
    // Runs on the thread that made the callback, so get_id gives the platform's thread and not the
    // test's.
    void Add(std::string s) {
        std::lock_guard<std::mutex> g(lock);
        seen.push_back(std::move(s));
        threads.push_back(std::this_thread::get_id());
    }
    void onAdLoaded(const std::string& id) override { Add("loaded " + id); }
    // The error text is left out, so a failure compares as the plain "failed banner".
    void onAdFailedToLoad(const std::string& id, const std::string&) override { Add("failed " + id); }
    void onAdStarted(const std::string& id) override { Add("started " + id); }
    void onAdOpened(const std::string& id) override { Add("opened " + id); }
    void onAdClosed(const std::string& id) override { Add("closed " + id); }
    void onAdLeftApplication(const std::string& id) override { Add("left " + id); }
    // Keeps the reward type, which tells a finished video from a skipped one, and drops the
    // amount.
    void onAdRewarded(const std::string& id, const std::string& t, float) override { Add("rewarded " + id + " " + t); }
    void onAdCompleted(const std::string& id) override { Add("completed " + id); }
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> g(lock);
        auto out = std::move(seen);
        // A moved-from vector is valid but its content is unspecified, so it is cleared before the
        // next callback adds to it.
        seen.clear();
        return out;
    }
};

class VLADSPluginDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { uitest::StartHeadless(); }
    void TearDown() override {
        // The plugin goes first, while the scene its views belong to still exists.
        m_Plugin.reset();
        uitest::ResetWorld();
    }
    // The new plugin is built before the assignment destroys the old one; both report to the same
    // recorder.
    void Make(const std::string& cfg) {
        m_Plugin = std::make_unique<VLADSPluginDesktop>(VLDemoAdsConfig::Parse(cfg), &m_Rec);
    }
    // The small margin keeps a float sum that ends just under s from adding one more step.
    // Callbacks come on another thread, so the helper waits for them and the test can read the
    // recorder at once.
    void Seconds(float s, float dt = 0.1f) {
        for (float t = 0; t < s - 1e-4f; t += dt) VLSchedule::SP()->Update(dt);
        m_Plugin->WaitCallbacks();
    }
    // Declared before the plugin and so destroyed after it, because the plugin holds a pointer to
    // it.
    Recorder m_Rec;
    std::unique_ptr<VLADSPluginDesktop> m_Plugin;
};

TEST_F(VLADSPluginDesktopTest, LoadsAnswerAfterTheDelayFromTheProvidersThreadAndFailForTheConfiguredShare) {
    Make(R"({"loadSeconds": 1, "fillRate": 0.5, "seed": 11})");
    m_Plugin->Create("rewardedvideo");
    m_Plugin->LoadAds("rewardedvideo");
    Seconds(0.9f);
    EXPECT_TRUE(m_Rec.Take().empty()) << "answered before the delay";
    // 0.9 s plus 0.2 s crosses the 1 s delay, so the answer must fall into this call.
    Seconds(0.2f);
    int loaded = 0, failed = 0;
    // Every callback other than "loaded rewardedvideo" counts as a failure, so the callbacks of a
    // showing have to be taken out before this runs.
    auto count = [&] {
        for (const auto& s : m_Rec.Take()) (s == "loaded rewardedvideo" ? loaded : failed)++;
    };
    count();
    ASSERT_EQ(loaded + failed, 1);
    EXPECT_NE(m_Rec.threads.back(), std::this_thread::get_id());
    // A loaded ad stays loaded; a failed one loads when asked again.
    for (int i = 0; i < 200; ++i) {
        // A ready ad is shown and closed first, because a load while one is ready would not be a
        // new draw. The Take drops the opened, rewarded and closed callbacks, which count would
        // take for failures.
        if (m_Plugin->AdsIsReady("rewardedvideo")) {
            m_Plugin->ShowAds("rewardedvideo");
            m_Plugin->ClosePlaying();
            m_Plugin->WaitCallbacks();
            m_Rec.Take();
        }
        m_Plugin->LoadAds("rewardedvideo");
        // Two steps of 0.5 s cover the load delay with fewer updates over the 200 rounds.
        Seconds(1.0f, 0.5f);
        count();
    }
    // With the first load there are about 201 answers, roughly a hundred of each kind; 60 is a
    // loose lower bound.
    EXPECT_GT(failed, 60);
    EXPECT_GT(loaded, 60);

    // Every load fails at a fill rate of 0, none at 1.
    for (auto [rate, expect] : {std::pair{"0", "failed banner"}, std::pair{"1", "loaded banner"}}) {
        Make(std::string(R"({"loadSeconds": 0, "fillRate": )") + rate + "}");
        m_Plugin->Create("banner");
        for (int i = 0; i < 20; ++i) {
            m_Plugin->LoadAds("banner");
            Seconds(0.1f);
            // Compares the whole list, so a second callback for one load would fail as well.
            EXPECT_EQ(m_Rec.Take(), std::vector<std::string>{expect}) << rate;
            // At rate 1 the first load succeeds and the loop ends, since a loaded banner is not
            // loaded again. At rate 0 all 20 loads run and fail.
            if (m_Plugin->AdsIsReady("banner")) break;
        }
    }
}

TEST_F(VLADSPluginDesktopTest, AVideoPlaysOnTheFrameClockAndReportsInThePlatformsOrder) {
    Make(R"({"loadSeconds": 0, "videoSeconds": 5, "fillRate": 1})");
    m_Plugin->Create("rewardedvideo");
    m_Plugin->LoadAds("rewardedvideo");
    Seconds(0.1f);
    // Drops the "loaded" callback, so the next Take holds the playback only.
    m_Rec.Take();
    ASSERT_TRUE(m_Plugin->AdsIsReady("rewardedvideo"));
    m_Plugin->ShowAds("rewardedvideo");
    ASSERT_TRUE(m_Plugin->Playing());
    EXPECT_FALSE(m_Plugin->AdsIsReady("rewardedvideo")) << "a shown video is used up";
    eng::GameObject* overlay = m_Plugin->OverlayView();
    ASSERT_NE(overlay, nullptr);
    // Above every screen: the ads layer's canvas sorts after the game's canvases.
    auto* canvas = overlay->GetComponentInParent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // A canvas that sorted at or below 0 could be covered by the screen under the ad.
    EXPECT_GT(canvas->sortingOrder, 0);
    // Still 0.2 s short of the 5 s video; the later 0.3 s takes it to 5.1 s and over the end.
    Seconds(4.8f);
    EXPECT_TRUE(m_Plugin->Playing());
    EXPECT_EQ(m_Rec.Take(), (std::vector<std::string>{"opened rewardedvideo", "started rewardedvideo"}));
    Seconds(0.3f);
    EXPECT_FALSE(m_Plugin->Playing());
    // The reward comes before completed and closed, so a listener that acts on "closed" already
    // knows whether a reward was given.
    EXPECT_EQ(m_Rec.Take(), (std::vector<std::string>{"rewarded rewardedvideo complete", "completed rewardedvideo",
                                                      "closed rewardedvideo"}));

    // Closed early: another reward type, no completion.
    m_Plugin->LoadAds("rewardedvideo");
    Seconds(0.1f);
    m_Rec.Take();
    m_Plugin->ShowAds("rewardedvideo");
    Seconds(1.0f);
    // One second into the five: the reward callback still comes, with the type "skipped", so a
    // listener has to look at the type and not only at the call.
    m_Plugin->ClosePlaying();
    m_Plugin->WaitCallbacks();
    EXPECT_EQ(m_Rec.Take(), (std::vector<std::string>{"opened rewardedvideo", "started rewardedvideo",
                                                      "rewarded rewardedvideo skipped", "closed rewardedvideo"}));
    // An interstitial is the same overlay without a reward; nothing shows while not loaded.
    m_Plugin->Create("interstitial");
    // Not loaded yet, so this request has no effect, and the test has to ask again after the load.
    // A banner differs: its early request is kept.
    m_Plugin->ShowAds("interstitial");
    EXPECT_FALSE(m_Plugin->Playing());
    m_Plugin->LoadAds("interstitial");
    Seconds(0.1f);
    m_Rec.Take();
    m_Plugin->ShowAds("interstitial");
    // 5.1 s for the 5 s video. The list has no "rewarded" entry, which is the only difference from
    // a video watched to its end.
    Seconds(5.1f);
    EXPECT_EQ(m_Rec.Take(), (std::vector<std::string>{"opened interstitial", "started interstitial",
                                                      "completed interstitial", "closed interstitial"}));
}

TEST_F(VLADSPluginDesktopTest, TheBannerIsAStripAtTheBottomThatAPositionMoves) {
    Make(R"({"loadSeconds": 0, "fillRate": 1})");
    m_Plugin->Create("banner");
    m_Plugin->ShowAds("banner"); // asked before it loaded: shows once it has
    // The view is made when the load succeeds, not by ShowAds.
    EXPECT_EQ(m_Plugin->BannerView("banner"), nullptr);
    m_Plugin->LoadAds("banner");
    Seconds(0.1f);
    eng::GameObject* strip = m_Plugin->BannerView("banner");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(eng::UITree::IsShown(strip));
    // ScreenPoint counts from the bottom edge, so the centre of a strip 100 high lies at 50.
    EXPECT_NEAR(eng::UITree::ScreenPoint(strip).y, 50.0f, 1.0f); // 100 high, on the bottom edge
    // Pixels from the top: the strip's centre goes there.
    m_Plugin->ForceUpdatePosition("banner", 320, 1136 - 300);
    // The position given was 1136 - 300 = 836 from the top; on a screen 1136 high that is 300 from
    // the bottom, the value ScreenPoint returns.
    eng::Vec2 p = eng::UITree::ScreenPoint(strip);
    EXPECT_NEAR(p.x, 320.0f, 1.0f);
    EXPECT_NEAR(p.y, 300.0f, 1.0f);
    m_Plugin->HideAds("banner");
    // Hiding keeps the object, so the pointer can still be asked. After Destory the test no longer
    // touches it.
    EXPECT_FALSE(eng::UITree::IsShown(strip));
    m_Plugin->Destory("banner");
    EXPECT_FALSE(m_Plugin->IsPermission("banner"));
}

TEST(VLAnalysisPluginDesktopTest, EachEventIsOneJsonLineWithTextsAndNumbers) {
    TempDir dir;
    const std::string file = (std::filesystem::path(dir.Str()) / "events.jsonl").string();
    VLAnalysisPluginDesktop plugin(file);
    VLAnalysisParams params{{"count", int32_t{3}}, {"name", std::string("额外收益")}};
    plugin.CustomEvent("额外收益", nullptr);
    plugin.CustomEvent("typed", &params);
    // The plugin is still alive here, so each event has to be in the file when CustomEvent
    // returns, not only when the plugin closes.
    std::ifstream in(file);
    std::string a, b, rest;
    ASSERT_TRUE(std::getline(in, a) && std::getline(in, b));
    // A third read fails: two events made exactly two lines, and the texts brought no line breaks
    // of their own.
    EXPECT_FALSE(std::getline(in, rest));
    auto first = nlohmann::json::parse(a), second = nlohmann::json::parse(b);
    EXPECT_EQ(first["event"], "额外收益");
    // Missing parameters are written as a JSON null, so the key is there in every line.
    EXPECT_TRUE(first["params"].is_null());
    // The time changes from run to run, so only its length of 20 characters is compared.
    EXPECT_EQ(first["time"].get<std::string>().size(), std::string("2026-01-01T00:00:00Z").size());
    // Numbers must stay numbers; a "3" in quotes would fail here.
    EXPECT_TRUE(second["params"]["count"].is_number());
    EXPECT_EQ(second["params"]["count"].get<double>(), 3.0);
    EXPECT_EQ(second["params"]["name"], "额外收益");

    // Without a file nothing is written anywhere.
    VLAnalysisPluginDesktop off("");
    off.CustomEvent("x", nullptr);
    // The folder still holds only events.jsonl, so the plugin with the empty path created nothing
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(dir.Str())), {}), 1);
}

TEST(XDesktopDeviceIDTest, AVersion4UuidIsMadeOnceAndKeptAnOlderIdStays) {
    TempDir dir;
    const std::string id = XDesktopDeviceID::Get(std::filesystem::path(dir.Str()).string());
    EXPECT_TRUE(XDesktopDeviceID::IsUUID4(id)) << id;
    // The second call has to find the id that the first one stored; a new random id would differ.
    EXPECT_EQ(XDesktopDeviceID::Get(std::filesystem::path(dir.Str()).string()), id);
    EXPECT_NE(XDesktopDeviceID::NewUUID(), XDesktopDeviceID::NewUUID());
    // The last one has the right length and dashes, but its third group starts with 1 instead of
    // 4, so the shape alone is not enough.
    for (const char* bad : {"", "not-a-uuid", "123e4567-e89b-12d3-a456-426614174000" /* version 1 */})
        EXPECT_FALSE(XDesktopDeviceID::IsUUID4(bad)) << bad;

    TempDir legacy;
    // The temporary stream closes at the end of this statement, so the file is complete before Get
    // reads it. The id has 32 hex digits without dashes: not a version 4 UUID, yet it is kept,
    // without the line break.
    std::ofstream(std::filesystem::path(legacy.Str()) / XDesktopDeviceID::FILE_NAME)
        << "0123456789abcdef0123456789abcdef\n";
    EXPECT_EQ(XDesktopDeviceID::Get(std::filesystem::path(legacy.Str()).string()), "0123456789abcdef0123456789abcdef");
    TempDir broken;
    std::ofstream(std::filesystem::path(broken.Str()) / XDesktopDeviceID::FILE_NAME) << "half-writ";
    // "half-writ" is neither form, so it is replaced by a new UUID instead of being returned.
    EXPECT_TRUE(XDesktopDeviceID::IsUUID4(XDesktopDeviceID::Get(std::filesystem::path(broken.Str()).string())));
}

class XPluginSDKUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartHeadless();
        // Settings are global to the process: what an earlier test set is cleared first, then the
        // defaults are registered, and only then are the two folders set over them.
        eng::Settings::Clear();
        GameSettings::RegisterDefaults();
        XSaveSettings::RegisterDefaults();
        XPluginSDKUtil::RegisterDefaults();
        eng::Settings::Set(GameSettings::DATA_DIR, std::filesystem::path(m_Dir.Str()).string());
        eng::Settings::Set(XPluginSDKUtil::CONFIG_DIR_SETTING, (std::filesystem::path(m_Dir.Str()) / "sdk").string());
        std::filesystem::create_directories(std::filesystem::path(m_Dir.Str()) / "sdk");
        m_Log = eng::Log::AddListener([this](eng::Log::Level, const std::string& l) { m_Lines.push_back(l); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is.
        eng::Log::RemoveListener(m_Log);
        XPluginSDKUtil::Reset();
        uitest::ResetWorld();
        eng::Settings::Clear();
    }
    // Writes an asset the way LoadConfig expects it: "Good" becomes sdk/Good.bytes, encrypted with
    // the default save key unless a test passes another. Binary mode keeps the encrypted bytes
    // unchanged on platforms that translate line ends.
    void Put(const std::string& name, const std::string& text,
             const std::string& key = XSaveSettings::DEFAULT_SAVE_KEY) {
        auto bytes = VLEncrypt::Encrypt(text, key);
        std::ofstream(std::filesystem::path(m_Dir.Str()) / "sdk" / (name + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Looks at all lines since the last clear, so a test that expects several errors has to empty
    // m_Lines between them.
    bool LoggedError() const {
        for (const auto& l : m_Lines)
            if (l.find("[ERROR]") != std::string::npos) return true;
        return false;
    }
    TempDir m_Dir;
    std::vector<std::string> m_Lines;
    int m_Log = 0;
};

TEST_F(XPluginSDKUtilTest, ConfigurationsDecryptWithTheSaveKeyAndABadOneIsLoggedAndLeftOff) {
    Put("Good", R"({"a": 1})");
    Put("OtherKey", "{}", "another-key-0001");
    // Three plain bytes stand for a cut-off file, which fails for another reason than the wrong
    // key of OtherKey.
    std::ofstream(std::filesystem::path(m_Dir.Str()) / "sdk" / "Cut.bytes") << "abc";
    EXPECT_EQ(XPluginSDKUtil::LoadConfig("Good"), std::optional<std::string>(R"({"a": 1})"));
    EXPECT_FALSE(LoggedError());
    EXPECT_FALSE(XPluginSDKUtil::LoadConfig("Missing").has_value());
    EXPECT_FALSE(LoggedError()) << "a missing asset only switches its service off";
    for (const char* bad : {"OtherKey", "Cut"}) {
        // Emptied for each case, so that the second one has to log its own error.
        m_Lines.clear();
        EXPECT_FALSE(XPluginSDKUtil::LoadConfig(bad).has_value()) << bad;
        EXPECT_TRUE(LoggedError()) << bad;
    }
}

TEST_F(XPluginSDKUtilTest, EachServiceStartsOnlyWithItsAssetAndAdsStartATenthOfASecondLater) {
    // The ads asset is the only one present, so analytics has to stay off while ads start.
    Put(XPluginSDKUtil::ADS_CFG, R"({"loadSeconds": 0, "fillRate": 1})");
    XPluginSDKUtil::Init();
    ASSERT_NE(VLPluginSDKMgr::System(), nullptr);
    EXPECT_EQ(XAnalysis::Adapter(), nullptr) << "no analytics asset";
    EXPECT_EQ(XADSManager::Adapter(), nullptr);
    VLSchedule::SP()->Update(0.05f);
    EXPECT_EQ(XADSManager::Adapter(), nullptr);
    // 0.05 s and 0.06 s make 0.11 s: the first step ends before the 0.1 s delay and the second one
    // after it.
    VLSchedule::SP()->Update(0.06f);
    ASSERT_NE(XADSManager::Adapter(), nullptr);
    EXPECT_NE(VLAdsManager::SP()->Find(XADSManager::RewardedvideoAdsID), nullptr);
    EXPECT_TRUE(XADSManager::AdsIsPermission(XADSManager::RewardedvideoAdsID));
    // Stops the first start-up so that the second Init begins anew; the ads asset stays on disk.
    XPluginSDKUtil::Reset();

    // The ads mode "none": the configuration is there, but no video ever is.
    eng::Settings::Set(XPluginSDKUtil::ADS_SETTING, "none");
    Put(XPluginSDKUtil::ANALYTICS_CFG, "{}");
    XPluginSDKUtil::Init();
    EXPECT_NE(XAnalysis::Adapter(), nullptr);
    // A full second, well past the 0.1 s after which ads start, so the two checks below do not
    // pass merely because it is too early.
    for (int i = 0; i < 10; ++i) VLSchedule::SP()->Update(0.1f);
    EXPECT_FALSE(XADSManager::AdsIsPermission(XADSManager::RewardedvideoAdsID));
    EXPECT_FALSE(XADSManager::AdsIsReady(XADSManager::RewardedvideoAdsID));
}

} // namespace
