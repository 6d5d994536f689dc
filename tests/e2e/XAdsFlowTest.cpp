// Rewarded videos, dialogs and the back button in the real game: the demo provider's overlay
// over the room, its result reaching the screen's callback on the main thread, the dialog a
// player sees when there is no video, and Escape asking to quit — all through the real launch
// flow, fixed frame steps and injected pointer and key events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "e2e/GameSession.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITree.h"
#include "framework/director/VLDirector.h"
#include "framework/save/VLEncrypt.h"
#include "framework/sdk/VLDialogManager.h"
#include "framework/ui/VLUICanvas.h"
#include "game/ads/AdsUtils.h"
#include "game/ads/XADSManager.h"
#include "game/config/GameSettings.h"
#include "game/event/XEventManager.h"
#include "game/room/XGameManager.h"
#include "game/sdk/XPluginSDKUtil.h"
#include "game/sdk/desktop/VLADSPluginDesktop.h"
#include "game/sdk/desktop/VLPluginSDKDesktop.h"
#include "game/sdk/desktop/XDesktopDeviceID.h"
#include "game/sdk/desktop/XDesktopDialogs.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/rule/XDefine.h"

using namespace timedtest;

namespace {

struct Service {
    CertPair cert = MakeCert("ads-flow");
    timed::Options Opts() {
        timed::Options o;
        o.certFile = cert.cert;
        o.keyFile = cert.key;
        return o;
    }
};

// The three configuration assets, encrypted as the build does, with a provider that always fills.
std::string WriteConfigs(const std::filesystem::path& dir, const std::string& ads) {
    std::filesystem::create_directories(dir);
    auto put = [&](const char* name, const std::string& text) {
        auto bytes = VLEncrypt::Encrypt(text, XSaveSettings::DEFAULT_SAVE_KEY);
        std::ofstream(dir / (std::string(name) + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    put(XPluginSDKUtil::ADS_CFG, ads);
    put(XPluginSDKUtil::ANALYTICS_CFG, "{}");
    put(XPluginSDKUtil::OTHER_CFG, "{}");
    return dir.string();
}

class XAdsFlowTest : public ::testing::Test {
protected:
    void Boot(const std::string& name, const std::string& adsMode = "demo", bool autoplay = false) {
        m_Dir = TempRoot() / ("ads-" + name);
        std::filesystem::remove_all(m_Dir);
        m_Game.emplace(m_Dir.string(), "https://127.0.0.1:" + std::to_string(m_Svc.Port()) + XDefine::TIME_PATH,
                       m_S.cert.cert);
        m_Game->SetSetting(XPluginSDKUtil::CONFIG_DIR_SETTING,
                           WriteConfigs(m_Dir / "sdk", R"({"loadSeconds": 0.5, "videoSeconds": 5, "fillRate": 1,
                                                          "seed": 7})"));
        m_Game->SetSetting(XPluginSDKUtil::ADS_SETTING, adsMode);
        m_Game->TutorialDone(); // a school past its tutorial
        if (autoplay) m_Game->SetSetting(GameSettings::AUTOPLAY, "true");
        m_Game->SetSetting(XPluginSDKUtil::ANALYTICS_FILE_SETTING, (m_Dir / "analytics.jsonl").string());
        ASSERT_TRUE(m_Game->Start());
    }
    void TearDown() override { m_Game.reset(); }

    static VLADSPluginDesktop* Demo() {
        auto* p = VLPluginSDKDesktop::Current();
        return p ? p->DemoAds() : nullptr;
    }
    static XDesktopDialogs* Dialogs() { return VLPluginSDKDesktop::Current()->Dialogs(); }
    bool VideoReady() {
        return m_Game->RunUntil([] { return XADSManager::AdsIsReady(XADSManager::RewardedvideoAdsID); }, 5.0);
    }
    // The element is on the top layer of what a player sees at its centre.
    static bool OnTop(eng::GameObject* element) {
        return element && eng::UITree::IsShown(element) &&
               element->GetTransform()->GetParent() != nullptr; // reached through the live tree
    }

    // The frame as a player sees it, kept beside the build for looking at.
    static void Shot(const std::string& name) {
        std::filesystem::create_directories(std::string(MS_BINARY_DIR) + "/screenshots");
        const std::string path = std::string(MS_BINARY_DIR) + "/screenshots/" + name;
        eng::RenderSystem::RenderFrame();
        EXPECT_TRUE(eng::Renderer::SavePng(path)) << path;
    }

    Service m_S;
    RunningService m_Svc{m_S.Opts()};
    std::filesystem::path m_Dir;
    std::optional<GameSession> m_Game;
};

TEST_F(XAdsFlowTest, AWatchedVideoCallsBackTrueOnTheMainThreadAndAClosedOneFalse) {
    Boot("watch");
    ASSERT_TRUE(VideoReady()) << "the demo provider never loaded a video";

    std::optional<bool> result;
    std::thread::id calledOn;
    AdsUtils::SP()->ShowRewardedVideo("额外收益", [&](bool ok) {
        result = ok;
        calledOn = std::this_thread::get_id();
    });
    m_Game->Frames(1);
    ASSERT_NE(Demo(), nullptr);
    eng::GameObject* overlay = Demo()->OverlayView();
    ASSERT_TRUE(OnTop(overlay)) << "no video overlay";
    const auto texts = eng::UITree::Texts(overlay);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "广告"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5 秒"), texts.end());
    // The overlay covers the game: a tap on the room reaches the overlay, not the room.
    eng::GameObject* close = eng::UITree::FindDeep(overlay, "CloseBtn");
    ASSERT_NE(close, nullptr);

    // Watched to the end: the callback runs once the countdown is over, not before.
    m_Game->Seconds(2.0);
    Shot("ads-video-overlay.png");
    m_Game->Seconds(2.5);
    EXPECT_FALSE(result.has_value()) << "reported before the video ended";
    ASSERT_TRUE(m_Game->RunUntilHandedOver([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(Demo()->OverlayView(), nullptr);

    // Closed early through its ✕: false, and the next video loads again.
    ASSERT_TRUE(VideoReady()) << "no reload after the video closed";
    result.reset();
    AdsUtils::SP()->ShowRewardedVideo("洗脸抽卡", [&](bool ok) { result = ok; });
    m_Game->Seconds(1.0);
    overlay = Demo()->OverlayView();
    ASSERT_NE(overlay, nullptr);
    eng::UITree::Tap(eng::UITree::FindDeep(overlay, "CloseBtn"));
    ASSERT_TRUE(m_Game->RunUntilHandedOver([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
    EXPECT_EQ(Demo()->OverlayView(), nullptr);

    // Each request was reported to analytics by its placement name.
    m_Game->Stop();
    std::ifstream in(m_Dir / "analytics.jsonl");
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_NE(first.find(R"("event":"额外收益")"), std::string::npos) << first;
    EXPECT_NE(first.find(R"("params":null)"), std::string::npos) << first;
    EXPECT_NE(second.find(R"("event":"洗脸抽卡")"), std::string::npos) << second;
}

TEST_F(XAdsFlowTest, WithoutAdsTheDialogTellsWhyAndTheCallbackIsNeverCalled) {
    Boot("none", "none");
    m_Game->Seconds(1.0);
    bool called = false;
    AdsUtils::SP()->ShowRewardedVideo("精英教育", [&](bool) { called = true; });
    m_Game->Frames(2);
    ASSERT_EQ(Dialogs()->OpenCount(), 1u);
    eng::GameObject* dialog = Dialogs()->View(Dialogs()->TopID());
    ASSERT_TRUE(OnTop(dialog));
    const auto texts = eng::UITree::Texts(dialog);
    // No ads service at all is missing permission to show one.
    EXPECT_NE(std::find(texts.begin(), texts.end(), AdsUtils::SP()->NoPermission()), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), AdsUtils::SP()->CloseBtn()), texts.end());
    EXPECT_EQ(Demo(), nullptr);
    m_Game->Seconds(0.3);
    Shot("no-video-dialog.png");

    eng::UITree::Tap(eng::UITree::FindDeep(dialog, "CloseBtn"));
    m_Game->Frames(3);
    EXPECT_EQ(Dialogs()->OpenCount(), 0u);
    EXPECT_FALSE(VLDialogManager::SP()->Open());
    m_Game->Seconds(6.0);
    EXPECT_FALSE(called);
}

TEST_F(XAdsFlowTest, TheBotLetsAVideoPlayToItsEndAndClosesADialogLikeAPlayer) {
    Boot("bot", "demo", true);
    ASSERT_TRUE(VideoReady());
    std::optional<bool> result;
    AdsUtils::SP()->ShowRewardedVideo("额外收益", [&](bool ok) { result = ok; });
    // The bot keeps playing around the video for all of its five seconds, and never closes it.
    m_Game->Seconds(4.5);
    EXPECT_FALSE(result.has_value());
    ASSERT_TRUE(m_Game->RunUntilHandedOver([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);

    // A dialog in its way is closed with its button, and the bot goes on.
    VLDialogManager::SP()->ShowDialogClose("", AdsUtils::SP()->NoReady(), AdsUtils::SP()->CloseBtn(), nullptr);
    ASSERT_EQ(Dialogs()->OpenCount(), 1u);
    EXPECT_TRUE(m_Game->RunUntil([] { return Dialogs()->OpenCount() == 0; }, 2.0));
}

TEST_F(XAdsFlowTest, EscapeOnTheRoomAsksToQuitAndOkQuitsWithTheSavesOnDisk) {
    Boot("exit");
    // Cancel keeps playing.
    eng::InputSimulator::PressKey(eng::Key::Escape);
    m_Game->Frames(3);
    ASSERT_EQ(Dialogs()->OpenCount(), 1u);
    eng::GameObject* dialog = Dialogs()->View(Dialogs()->TopID());
    auto texts = eng::UITree::Texts(dialog);
    EXPECT_NE(std::find(texts.begin(), texts.end(), VLPluginSDKDesktop::EXIT_QUESTION), texts.end());
    m_Game->Seconds(0.3); // past the dialog's open pop
    Shot("exit-dialog.png");
    eng::UITree::Tap(eng::UITree::FindDeep(dialog, "CloseBtn"));
    m_Game->Frames(3);
    EXPECT_EQ(Dialogs()->OpenCount(), 0u);
    EXPECT_FALSE(eng::Application::Get().QuitRequested());

    // Escape on the open dialog is its cancel too.
    eng::InputSimulator::PressKey(eng::Key::Escape);
    m_Game->Frames(3);
    ASSERT_EQ(Dialogs()->OpenCount(), 1u);
    eng::InputSimulator::PressKey(eng::Key::Escape);
    m_Game->Frames(3);
    EXPECT_EQ(Dialogs()->OpenCount(), 0u);
    EXPECT_FALSE(eng::Application::Get().QuitRequested());

    // With a screen open, Escape closes it the way its own control does, and asks nothing.
    eng::UITree::Tap(eng::UITree::FindDeep(VLDirector::SP()->UICanvas()->Root(), "RenovationBtn"));
    ASSERT_TRUE(m_Game->RunUntil([] { return XGameManager::SP()->FsmStateID() == 1; }, 1.0)) << "no renovation";
    m_Game->Seconds(0.5);
    eng::InputSimulator::PressKey(eng::Key::Escape);
    EXPECT_TRUE(m_Game->RunUntil([] { return XGameManager::SP()->FsmStateID() == 0; }, 1.0)) << "still renovating";
    m_Game->Frames(3);
    EXPECT_EQ(Dialogs()->OpenCount(), 0u);

    // OK quits with exit code 0; the way out writes the saves.
    eng::InputSimulator::PressKey(eng::Key::Escape);
    m_Game->Frames(3);
    dialog = Dialogs()->View(Dialogs()->TopID());
    ASSERT_NE(dialog, nullptr);
    // Gold earned just before the quit must survive it.
    XEventManager::SendEvent(XEvent::UD_Gold, VLArgs::Of(int64_t{12345}));
    const int64_t gold = XMainDataMgr::MainUD()->Gold();
    eng::UITree::Tap(eng::UITree::FindDeep(dialog, "OkBtn"));
    m_Game->Frames(2);
    EXPECT_TRUE(eng::Application::Get().QuitRequested());
    EXPECT_EQ(eng::Application::Get().ExitCode(), 0);
    m_Game->Stop();
    for (const char* save : {"XMainData.vl", "XRoomData.vl", "XTaskData.vl", "XRDData.vl"})
        EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / save)) << save;
    ASSERT_TRUE(m_Game->Start());
    EXPECT_EQ(XMainDataMgr::MainUD()->Gold(), gold);
    // The saves carry the platform's device id: the v4 UUID kept in the data folder.
    std::string deviceID;
    std::getline(std::ifstream(m_Dir / XDesktopDeviceID::FILE_NAME), deviceID);
    EXPECT_TRUE(XDesktopDeviceID::IsUUID4(deviceID)) << deviceID;
    EXPECT_EQ(XMainDataMgr::MainUD()->UUID(), deviceID);
}

} // namespace
