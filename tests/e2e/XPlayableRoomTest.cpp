// The playable room end to end: the real game in this process with a fresh data folder and the
// time service — monsters come in and sit, a tap pays gold into the desk and drops coins, a coin
// tap flies them to the HUD, and a restart in the same folder brings the room back as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>

#include "e2e/GameSession.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/audio/VLAudioManager.h"
#include "framework/audio/VLBaseAudio.h"
#include "framework/ui/VLUIMananger.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XMonsterVo.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XFurniture.h"
#include "game/room/gold/XSpawnGold.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XRoomCharacterMgr.h"
#include "game/room/spawn/XSpawnMonster.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/alert/XAlertUI.h"
#include "game/ui/alert/XAlertUICtrl.h"
#include "game/ui/furniture/XFurniturePanelCtrl.h"
#include "game/ui/main/XGameUI.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/ui/renovate/XRoomRenovateUI.h"
#include "game/ui/renovate/XRoomRenovateUICtrl.h"
#include "game/ui/small/XTokenPopPanel.h"
#include "game/ui/small/XTokenPopPanelCtrl.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XRoomPo.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMonsterCData.h"

using namespace timedtest;

namespace {
constexpr int DESK = 10101; // the one desk a new school owns

XMonster* SeatedMonster() {
    XRoomCharacterMgr* characters = XGameManager::SP()->RoomCharacterMgr();
    XMonster* m = characters ? characters->GetDeskMonster(DESK) : nullptr;
    if (!m || m->CurStateID() != 0 || !m->MonsterCData() || !m->MonsterCData()->IsReady()) return nullptr;
    // One that still has study time left (a tap may have used it up).
    return m->MonsterCData()->CurTime() < m->Vo()->Time() ? m : nullptr;
}

int64_t DeskGold() { return XRoomDataMgr::RoomUD()->GetFurniturePo(DESK)->Gold(); }
size_t Coins() { return XGameManager::SP()->SpawnGold()->CoinCount(DESK); }
size_t CoinsFor(int64_t gold) {
    const XSpawnGold::CoinCounts c = XSpawnGold::CountCoins(gold);
    return static_cast<size_t>(c.big + c.middle + c.small);
}

std::string HudGold() {
    auto* hud = VLUIMananger::SP()->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI);
    return hud && hud->GetView() ? hud->GetView()->GoldText()->GetText() : std::string("<no HUD>");
}

eng::Vec3 SpriteCentre(XMonster* m) {
    return m->MonsterBehaviour()->Renderer()->GetGameObject()->GetTransform()->GetPosition();
}

// Taps the seated monster and steps to the frame of the click; false when it did not count.
bool TapMonster(GameSession& game, XMonster* m, int64_t& tapGold, int64_t& deskBefore, size_t& coinsBefore) {
    const auto* data = m->MonsterCData().get();
    GameSession::QueueTapWorld(SpriteCentre(m));
    for (int frame = 0; frame < 3; ++frame) {
        deskBefore = DeskGold();
        coinsBefore = Coins();
        game.Frames(1);
        if (DeskGold() != deskBefore) {
            tapGold = data->LastAttack().Gold;
            return tapGold > 0;
        }
    }
    return false;
}

// A monster that leaves may win a token, and its pop-up then covers the room: a player takes it
// with the pop-up's button before tapping on.
void TakeTokenPopUps(GameSession& game) {
    auto* ctrl = VLUIMananger::SP()->GetUICtrl<XTokenPopPanelCtrl>(XUIDefine::TokenPopPanel);
    for (int i = 0; i < 10 && ctrl && ctrl->IsShow() && ctrl->GetView(); ++i) {
        eng::InputSimulator::Tap(eng::UITree::ScreenPoint(ctrl->GetView()->m_ConfirmBtn->GetGameObject()));
        game.Frames(15);
    }
}

struct Service {
    CertPair cert = MakeCert("room-play");
    timed::Options Opts() {
        timed::Options o;
        o.certFile = cert.cert;
        o.keyFile = cert.key;
        return o;
    }
};
} // namespace

TEST(XPlayableRoomTest, MonstersStudyTapsPayCoinsFlyAndARestartKeepsTheRoom) {
    Service s;
    RunningService svc(s.Opts());
    auto dir = TempRoot() / "room-play";
    std::filesystem::remove_all(dir);
    GameSession game(dir.string(), "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH, s.cert.cert);
    game.TutorialDone(); // a school past its tutorial
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(XGameManager::SP()->FurnitureCount(), 29u);
    EXPECT_EQ(HudGold(), VLUtility::MoneyToString(XMainDataMgr::MainUD()->Gold()));

    // A monster walks in from the door and takes the desk within a minute.
    ASSERT_TRUE(game.RunUntil([] { return SeatedMonster() != nullptr; }, 60)) << "no monster sat down in 60 s";
    XMonster* monster = SeatedMonster();
    EXPECT_EQ(XRoomDataMgr::RoomUD()->GetMonsterPo(DESK)->MonsterID(), monster->Vo()->ID());

    // A finger on the monster: in the frame of the click the desk gains exactly the tap's gold
    // and coins for that amount jump out.
    int64_t tapGold = 0, deskBefore = 0;
    size_t coinsBefore = 0;
    ASSERT_TRUE(TapMonster(game, monster, tapGold, deskBefore, coinsBefore)) << "the tap did not reach the monster";
    EXPECT_EQ(DeskGold(), deskBefore + tapGold);
    EXPECT_EQ(Coins(), coinsBefore + CoinsFor(tapGold));

    // A finger on a landed coin: every coin of the desk flies to the HUD, and the HUD's gold
    // goes up by exactly what the desk held in that frame.
    ASSERT_TRUE(game.RunUntil(
        [] {
            for (const auto& c : XGameManager::SP()->SpawnGold()->Coins(DESK))
                if (c.tappable) return true;
            return false;
        },
        5));
    TakeTokenPopUps(game);
    for (const auto& c : XGameManager::SP()->SpawnGold()->Coins(DESK)) {
        if (!c.tappable) continue;
        GameSession::QueueTapWorld(c.position);
        break;
    }
    const int64_t playerBefore = XMainDataMgr::MainUD()->Gold();
    int64_t collected = -1;
    for (int frame = 0; frame < 3 && collected < 0; ++frame) {
        const int64_t desk = DeskGold();
        game.Frames(1);
        if (XMainDataMgr::MainUD()->Gold() != playerBefore) collected = desk;
    }
    ASSERT_GT(collected, 0) << "the coin tap collected nothing";
    EXPECT_EQ(XMainDataMgr::MainUD()->Gold(), playerBefore + collected);
    EXPECT_EQ(HudGold(), VLUtility::MoneyToString(playerBefore + collected));
    EXPECT_TRUE(XGameManager::SP()->SpawnGold()->Coins(DESK).empty() || DeskGold() > 0)
        << "coins left on a desk that holds no gold";

    // A lesson takes a few taps (each skips part of the study), so: tap the seated monster
    // until it leaves (its gold stays on the desk), let the next one sit down, and end the game
    // there; then start it again in the same folder.
    ASSERT_TRUE(game.RunUntil([] { return SeatedMonster() != nullptr; }, 90));
    XMonster* tapped = SeatedMonster();
    const int64_t mostTaps = tapped->Vo()->Time() / XDefine::ClickTime + 1;
    int64_t taps = 0;
    while (SeatedMonster() == tapped && taps < mostTaps) {
        ASSERT_TRUE(TapMonster(game, tapped, tapGold, deskBefore, coinsBefore)) << "tap " << taps;
        ++taps;
        game.Seconds(0.2); // the next tap comes after the tap interval
    }
    EXPECT_NE(SeatedMonster(), tapped) << "still seated after " << taps << " taps";
    TakeTokenPopUps(game);
    ASSERT_TRUE(game.RunUntil([tapped] { return SeatedMonster() && SeatedMonster() != tapped; }, 90));
    const int monsterID = SeatedMonster()->Vo()->ID();
    const int64_t waiting = DeskGold();
    const int64_t goldAtQuit = XMainDataMgr::MainUD()->Gold();
    ASSERT_GT(waiting, 0);
    game.Restart();
    ASSERT_TRUE(GameSession::InRoom());
    EXPECT_EQ(XMainDataMgr::MainUD()->Gold(), goldAtQuit);
    EXPECT_EQ(HudGold(), VLUtility::MoneyToString(goldAtQuit));
    ASSERT_NE(SeatedMonster(), nullptr) << "the seated monster did not come back";
    EXPECT_EQ(SeatedMonster()->Vo()->ID(), monsterID);
    EXPECT_EQ(DeskGold(), waiting);
    // The coins are rebuilt from the desk's stored gold.
    EXPECT_EQ(Coins(), CoinsFor(waiting));
}

TEST(XPlayableRoomTest, TheHudPansToTheOfficeAndRenovationShowsTheEmptySpotsUntilBack) {
    Service s;
    RunningService svc(s.Opts());
    auto dir = TempRoot() / "room-renovate";
    std::filesystem::remove_all(dir);
    GameSession game(dir.string(), "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH, s.cert.cert);
    game.TutorialDone(); // a school past its tutorial
    ASSERT_TRUE(game.Start());
    constexpr int EMPTY_DESK = 10102; // a new school has an empty spot for its second desk
    XFurniture* spot = XGameManager::SP()->GetFurniture(EMPTY_DESK);
    ASSERT_NE(spot, nullptr);
    EXPECT_FALSE(spot->GameObject()->IsActiveInHierarchy());

    auto* hud = VLUIMananger::SP()->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI);
    ASSERT_TRUE(hud && hud->GetView());
    // The arrow pans the camera to the office and back.
    auto cameraX = [] { return eng::Camera::Main()->GetGameObject()->GetTransform()->GetPosition().x; };
    eng::InputSimulator::Tap(eng::UITree::ScreenPoint(hud->GetView()->NextSceneBtn()->GetGameObject()));
    game.Seconds(0.5);
    EXPECT_NEAR(cameraX(), 9.6f, 1e-3f);
    eng::Renderer::SavePng(std::string(MS_BINARY_DIR) + "/office-in-game.png");
    eng::InputSimulator::Tap(eng::UITree::ScreenPoint(hud->GetView()->PrevSceneBtn()->GetGameObject()));
    game.Seconds(0.5);
    EXPECT_NEAR(cameraX(), 0.0f, 1e-3f);

    eng::InputSimulator::Tap(eng::UITree::ScreenPoint(hud->GetView()->RenovationBtn()->GetGameObject()));
    game.Frames(4);
    EXPECT_EQ(XGameManager::SP()->FsmStateID(), 1);
    EXPECT_TRUE(XGameManager::SP()->SpawnMonster()->IsPaused());
    auto* renovate = VLUIMananger::SP()->GetUICtrl<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI);
    ASSERT_TRUE(renovate && renovate->IsShow() && renovate->GetView());
    EXPECT_TRUE(spot->GameObject()->IsActiveInHierarchy());
    eng::Renderer::SavePng(std::string(MS_BINARY_DIR) + "/renovation-in-game.png");

    // A tap on a piece opens the furniture panel for its slot; its ✕ closes it again.
    GameSession::QueueTapWorld(spot->Position());
    game.Frames(4);
    auto* panel = VLUIMananger::SP()->GetUICtrl<XFurniturePanelCtrl>(XUIDefine::FurniturePanel);
    ASSERT_TRUE(panel && panel->IsShow() && panel->GetView());
    EXPECT_EQ(panel->FurnitureType(), EMPTY_DESK);
    eng::InputSimulator::Tap(eng::UITree::ScreenPoint(panel->GetView()->CloseBtn()->GetGameObject()));
    game.Frames(4);
    EXPECT_FALSE(panel->IsShow());

    eng::InputSimulator::Tap(eng::UITree::ScreenPoint(renovate->GetView()->BackBtn()->GetGameObject()));
    game.Frames(4);
    EXPECT_EQ(XGameManager::SP()->FsmStateID(), 0);
    EXPECT_FALSE(renovate->IsShow());
    EXPECT_FALSE(spot->GameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(XGameManager::SP()->SpawnMonster()->IsPaused());
}

TEST(XPlayableRoomTest, AGameStartedFromAMutedSavePlaysNothingAndUnmutingSoundsAtOnce) {
    Service s;
    RunningService svc(s.Opts());
    auto dir = TempRoot() / "room-mute";
    std::filesystem::remove_all(dir);
    GameSession game(dir.string(), "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH, s.cert.cert);
    game.TutorialDone(); // a school past its tutorial
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(VLAudioManager::SP()->MusicVolume(), 100);
    XMainDataMgr::SP()->SoundMute(true);
    game.Restart(); // the flag is saved on the way out and read at the next start
    ASSERT_TRUE(GameSession::InRoom());
    ASSERT_TRUE(XMainDataMgr::MainUD()->Sound());
    VLAudioManager* audio = VLAudioManager::SP();
    EXPECT_EQ(audio->MusicVolume(), 0);
    EXPECT_EQ(audio->SoundVolume(), 0);
    ASSERT_NE(audio->Music(), nullptr) << "the room's music is started, silent";
    ASSERT_NE(audio->Music()->Player(), nullptr);
    EXPECT_EQ(audio->Music()->Player()->GetVolume(), 0.0f);
    audio->PlaySound(28006, VLAudioPlayMode::Onec);
    EXPECT_EQ(audio->EffectCount(), 0u) << "a muted click starts no sound";

    XMainDataMgr::SP()->SoundMute(false);
    EXPECT_EQ(audio->MusicVolume(), 100);
    EXPECT_EQ(audio->Music()->Player()->GetVolume(), 1.0f);
}
