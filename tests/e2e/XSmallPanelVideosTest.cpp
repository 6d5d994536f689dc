// The small panels' video buttons end to end, with the desktop demo ad provider: a watched video
// doubles the additional reward, brings a certificate with today's video count, and starts the
// education boost (its panel closing after the video); a video closed early grants nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "e2e/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/event/VLEventManager.h"
#include "framework/save/VLEncrypt.h"
#include "framework/ui/VLUIMananger.h"
#include "game/ads/XADSManager.h"
#include "game/sdk/XPluginSDKUtil.h"
#include "game/sdk/desktop/VLADSPluginDesktop.h"
#include "game/sdk/desktop/VLPluginSDKDesktop.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/small/XCertificatePanelCtrl.h"
#include "game/ui/small/XEducationPanelCtrl.h"
#include "game/ui/small/XRewardPanelCtrl.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/time/XTimeManager.h"

using namespace timedtest;

namespace {

// Must agree with videoSeconds in the ads config below: after a tap, TapAndWatch steps this much
// game time so that the demo video reaches its end.
constexpr float VIDEO_SECONDS = 1.0f;

// Writes each config encrypted with the default save key as "<name>.bytes" and returns the folder,
// which SetUp passes on as the config directory setting. The folder is created first because
// opening an ofstream does not create directories.
std::string WriteConfigs(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    auto put = [&](const char* name, const std::string& text) {
        auto bytes = VLEncrypt::Encrypt(text, XSaveSettings::DEFAULT_SAVE_KEY);
        std::ofstream(dir / (std::string(name) + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    // The 0.2 s load fits well inside the 5 s that VideoReady allows, and the 1 s video leaves
    // room to close it early at 0.3 s.
    put(XPluginSDKUtil::ADS_CFG, R"({"loadSeconds": 0.2, "videoSeconds": 1, "fillRate": 1, "seed": 3})");
    put(XPluginSDKUtil::ANALYTICS_CFG, "{}");
    put(XPluginSDKUtil::OTHER_CFG, "{}");
    return dir.string();
}

class XSmallPanelVideosTest : public ::testing::Test {
protected:
    // Both tests use the same folder, so it is emptied first and each starts as a fresh player.
    // The settings and config files must be in place before Start, and WriteConfigs has to come
    // after remove_all, which would delete its files.
    void SetUp() override {
        m_Dir = TempRoot() / "small-panel-videos";
        std::filesystem::remove_all(m_Dir);
        m_Game.emplace(m_Dir.string(), "https://127.0.0.1:" + std::to_string(m_Svc.Port()) + XDefine::TIME_PATH,
                       m_Cert.cert);
        m_Game->SetSetting(XPluginSDKUtil::CONFIG_DIR_SETTING, WriteConfigs(m_Dir / "sdk"));
        m_Game->SetSetting(XPluginSDKUtil::ADS_SETTING, "demo");
        m_Game->SetSetting(XPluginSDKUtil::ANALYTICS_FILE_SETTING, (m_Dir / "analytics.jsonl").string());
        ASSERT_TRUE(m_Game->Start());
    }
    // Ends the game while the time service, a member of the fixture, is still running.
    void TearDown() override { m_Game.reset(); }

    // Steps the game until a rewarded video can be shown, for at most 5 s; false means none became
    // ready. A tap before that would have no video to play.
    bool VideoReady() {
        return m_Game->RunUntil([] { return XADSManager::AdsIsReady(XADSManager::RewardedvideoAdsID); }, 5.0);
    }
    // Taps the element, lets the demo video play to its end and steps until `done` holds: the
    // provider answers from its own thread, so this also waits in real time (at most 10 s).
    bool TapAndWatch(const eng::Component* button, const std::function<bool()>& done) {
        if (!VideoReady()) return false;
        eng::UITree::Tap(button->GetGameObject());
        // Game time for the video itself; the loop below then waits for the provider's answer to
        // reach the game.
        m_Game->Seconds(VIDEO_SECONDS);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each pass runs one frame, so the game can act on the answer, and sleeps 1 ms, so the
        // provider's thread gets real time to send it.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            m_Game->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Shows the panel through the UI event and runs half a second of game time before the test
    // touches its view.
    void Open(int32_t id) {
        VLEventManager::SP()->ExecuteEvent("VLUIShow", VLArgs::Of(id));
        m_Game->Seconds(0.5);
    }
    static XMainUD& Main() { return *XMainDataMgr::MainUD(); }

    // Declaration order matters: the initialiser of m_Svc reads the certificate paths, so m_Cert
    // has to be constructed first.
    CertPair m_Cert = MakeCert("small-panel-videos");
    RunningService m_Svc{[this] {
        timed::Options o;
        o.certFile = m_Cert.cert;
        o.keyFile = m_Cert.key;
        return o;
    }()};
    std::filesystem::path m_Dir;
    std::optional<GameSession> m_Game;
};

TEST_F(XSmallPanelVideosTest, WatchedVideosDoubleTheRewardBringACertificateAndStartEducation) {
    // The reward, doubled: exactly twice what the rules pay for the time since the last claim.
    const int64_t since = XTimeManager::CurTime() - 3600;
    // Puts the last claim one hour back, so there are at least 3600 s of reward to collect.
    Main().SetAdditionalTime(since);
    Open(XUIDefine::RewardPanel);
    auto* reward = VLUIMananger::SP()->GetUICtrl<XRewardPanelCtrl>(XUIDefine::RewardPanel);
    ASSERT_TRUE(reward && reward->IsShow());
    const int64_t goldBefore = Main().Gold();
    // Claiming moves the additional time forward, so a value past `since` shows that the reward
    // was paid.
    ASSERT_TRUE(TapAndWatch(reward->GetView()->m_DoubleBtn, [&] { return Main().AdditionalTime() > since; }));
    const int64_t claimedAt = Main().AdditionalTime();
    ASSERT_GT(claimedAt, since);
    const auto& g = Main().GlobalAttributes();
    // Uses the claim time the game recorded, not a flat 3600 s, because seconds may pass between
    // opening the panel and the payout.
    EXPECT_EQ(Main().Gold() - goldBefore,
              2 * XCalculateMonsterGold::AdditionalGold(g->TeacbookIncomeBuff(), g->FurnitureIncomeBuff(),
                                                        claimedAt - since));
    VLEventManager::SP()->ExecuteEvent("VLUIHide", VLArgs::Of(XUIDefine::RewardPanel));

    // A certificate for a video, counted on the video button.
    Open(XUIDefine::CertificatePanel);
    auto* shop = VLUIMananger::SP()->GetUICtrl<XCertificatePanelCtrl>(XUIDefine::CertificatePanel);
    const int32_t certificates = XMaterialMgr::CertificateNum();
    // Waits for any change, not for exactly one more, so a wrong amount ends the wait and is
    // reported by the check below.
    ASSERT_TRUE(
        TapAndWatch(shop->GetView()->m_VideoBtn, [&] { return XMaterialMgr::CertificateNum() != certificates; }));
    EXPECT_EQ(XMaterialMgr::CertificateNum(), certificates + 1);
    EXPECT_EQ(Main().DailyCertificateVideoCount(), 1);
    EXPECT_EQ(shop->GetView()->m_VideoTxt->GetText(), "(1/10)");
    VLEventManager::SP()->ExecuteEvent("VLUIHide", VLArgs::Of(XUIDefine::CertificatePanel));

    // Education: the panel closes after the video and the boost runs.
    Open(XUIDefine::EducationPanel);
    auto* education = VLUIMananger::SP()->GetUICtrl<XEducationPanelCtrl>(XUIDefine::EducationPanel);
    // The panel hiding is the signal here; the reward flag is checked only afterwards.
    ASSERT_TRUE(TapAndWatch(education->GetView()->m_ConfirmBtn, [&] { return !education->IsShow(); }));
    EXPECT_FALSE(education->IsShow());
    EXPECT_EQ(XMainDataMgr::EducationVideoReward, 1);
}

TEST_F(XSmallPanelVideosTest, AVideoClosedEarlyClosesEducationAndGrantsNothing) {
    Open(XUIDefine::EducationPanel);
    auto* education = VLUIMananger::SP()->GetUICtrl<XEducationPanelCtrl>(XUIDefine::EducationPanel);
    ASSERT_TRUE(VideoReady());
    eng::UITree::Tap(education->GetView()->m_ConfirmBtn->GetGameObject());
    // Stops 0.3 s into the 1 s video, while its overlay with the close button is still up.
    m_Game->Seconds(0.3);
    auto* demo = VLPluginSDKDesktop::Current() ? VLPluginSDKDesktop::Current()->DemoAds() : nullptr;
    ASSERT_TRUE(demo && demo->OverlayView()) << "the video plays";
    eng::UITree::Tap(eng::UITree::FindDeep(demo->OverlayView(), "CloseBtn"));
    // The same real-time wait as in TapAndWatch, which cannot be used here because it lets the
    // video play out. The loop also ends at the deadline, so the check after it decides.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (education->IsShow() && std::chrono::steady_clock::now() < until) {
        m_Game->Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(education->IsShow());
    // Stays 0, where the watched video in the test above leaves 1.
    EXPECT_EQ(XMainDataMgr::EducationVideoReward, 0);
}

} // namespace
