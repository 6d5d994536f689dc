// The demo bot's growth visits in the real headless game: a work visit with no video to watch
// does not hold the bot in the work panel, and a renovation of an office piece buys the piece it
// meant, not whatever lay under the finger while the view slid to the office; a slot is upgraded
// to its next piece, never back to its first.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "e2e/GameSession.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIMananger.h"
#include "game/autoplay/XAutoGrow.h"
#include "game/autoplay/XAutoPlay.h"
#include "game/config/GameSettings.h"
#include "game/event/XEventManager.h"
#include "game/sdk/XPluginSDKUtil.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XRuleBase.h"

using namespace timedtest;

namespace {

struct Service {
    CertPair cert = MakeCert("autogrow");
    timed::Options Opts() {
        timed::Options o;
        o.certFile = cert.cert;
        o.keyFile = cert.key;
        return o;
    }
};

bool Shown(int32_t id) {
    VLUIBaseCtrl* c = VLUIMananger::Exists() ? VLUIMananger::SP()->GetUICtrl(id) : nullptr;
    return c && c->IsShow();
}

class XAutoGrowTest : public ::testing::Test {
protected:
    void Boot(const std::string& name) {
        m_Dir = TempRoot() / ("autogrow-" + name);
        std::filesystem::remove_all(m_Dir);
        m_Game.emplace(m_Dir.string(), "https://127.0.0.1:" + std::to_string(m_Svc.Port()) + XDefine::TIME_PATH,
                       m_S.cert.cert);
        m_Game->TutorialDone(); // a school past its tutorial
        // No ads: no video ever speeds a work task up or pays for a piece.
        m_Game->SetSetting(XPluginSDKUtil::ADS_SETTING, "none");
        m_Game->SetSetting(GameSettings::AUTOPLAY, "true");
        ASSERT_TRUE(m_Game->Start());
    }
    void TearDown() override { m_Game.reset(); }

    Service m_S;
    RunningService m_Svc{m_S.Opts()};
    std::filesystem::path m_Dir;
    std::optional<GameSession> m_Game;
};

} // namespace

TEST_F(XAutoGrowTest, WithNoVideoAWorkVisitStartsWhatItCanAndTheBotGoesBackToTheRoom) {
    Boot("work");
    // Plenty of gold for certificates and teachers: the bot soon has a task running.
    XMainDataMgr::MainUD()->CalculateGold(200000);
    ASSERT_TRUE(m_Game->RunUntil([] { return XAutoGrow::GetStats().workStarted >= 1; }, 15 * 60.0))
        << "the bot never started a work task";
    const int tapsBefore = XAutoPlay::GetStats().monsterTaps;
    constexpr double WATCH = 5 * 60.0;
    int framesInPanel = 0, frames = 0;
    while (frames * GameSession::DT < WATCH) {
        m_Game->Frames(1);
        ++frames;
        if (Shown(XUIDefine::WorkPanel)) ++framesInPanel;
    }
    const double share = static_cast<double>(framesInPanel) / frames;
    const int taps = XAutoPlay::GetStats().monsterTaps - tapsBefore;
    // A visit takes a few looks every 15 s at most; the rest of the time the bot plays the room.
    EXPECT_LT(share, 0.25) << "share of five minutes in the work panel";
    EXPECT_GT(taps, 100) << "monster taps in five minutes";
}

TEST_F(XAutoGrowTest, AnOfficePieceIsPressedOnceTheViewHasSlidThereAndItIsThePieceBought) {
    Boot("office");
    XMainUD* main = XMainDataMgr::MainUD();
    // Before the bot's first growth visit, a purse that pays an office picture or plant (320) but
    // not a new desk (2,000) nor the office window (1,100) that lies on the way of the slide.
    m_Game->Seconds(XAutoGrow::GROW_START - 5.0f);
    main->CalculateGold(350 - main->Gold());
    const bool bought =
        m_Game->RunUntil([main] { return main->HasFurniture(20702001) || main->HasFurniture(20703001); }, 60.0);
    EXPECT_TRUE(bought) << "gold " << main->Gold() << ", furniture bought " << XAutoGrow::GetStats().furnitureBought;
    EXPECT_FALSE(main->HasFurniture(20601001));
    // And the bot is back in the room, not held in a panel.
    EXPECT_TRUE(
        m_Game->RunUntil([] { return !Shown(XUIDefine::FurniturePanel) && !Shown(XUIDefine::RoomRenovateUI); }, 30.0));
}

TEST_F(XAutoGrowTest, ASlotIsUpgradedToItsNextPieceNeverBackToItsFirst) {
    Boot("upgrade");
    // Desk 10101 as the tutorial leaves it: its first piece replaced, and on sale again for
    // nothing at the foot of the slot's list.
    XEventManager::SendEvent(XEvent::UD_FurnitureUnLock, VLArgs::Of(10101001, false));
    XEventManager::SendEvent(XEvent::UD_FurnitureChange, VLArgs::Of(10101001));
    XMainUD* main = XMainDataMgr::MainUD();
    ASSERT_TRUE(XRuleBase::FurnitureUsing(10101, 10101001));
    main->CalculateGold(3000000);
    main->CalculatePrestige(200);
    const bool upgraded = m_Game->RunUntil([] { return XRuleBase::FurnitureUsing(10101, 10101002); }, 15 * 60.0);
    EXPECT_TRUE(upgraded) << "furniture bought " << XAutoGrow::GetStats().furnitureBought;
    EXPECT_FALSE(XRuleBase::FurnitureUsing(10101, 10101000)) << "the desk went back to its first piece";
}
