// Growing the school in the real game: from a fresh data folder, renovation mode, a tap on the
// empty second desk spot opens the furniture panel, its 购买 (an injected tap) buys the desk; the
// room shows the desk at once, a monster walks in and sits at it, and a restart keeps it.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/ui/VLUIMananger.h"
#include "game/config/XFurnitureVo.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XFurniture.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XRoomCharacterMgr.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/furniture/XFurniturePanelCtrl.h"
#include "game/ui/furniture/XFurniturePanelItem.h"
#include "game/ui/main/XGameUI.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/ui/renovate/XRoomRenovateUI.h"
#include "game/ui/renovate/XRoomRenovateUICtrl.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/rule/XDefine.h"

using namespace timedtest;

namespace {

constexpr int SECOND_DESK = 10102;    // a new school's empty spot for its second desk
constexpr int NEW_DESK_ID = 10102001; // the first desk that fits it (2000 gold, no prestige)
constexpr int64_t NEW_DESK_GOLD = 2000;

void TapUI(const eng::GameObject* go) { eng::InputSimulator::Tap(eng::UITree::ScreenPoint(go)); }

bool SeatedAt(int deskType) {
    XRoomCharacterMgr* characters = XGameManager::SP()->RoomCharacterMgr();
    XMonster* m = characters ? characters->GetDeskMonster(deskType) : nullptr;
    return m && m->CurStateID() == 0;
}

} // namespace

TEST(XRenovationPurchaseTest, BuyingTheSecondDeskPutsItInTheRoomAMonsterSitsAndARestartKeepsIt) {
    CertPair cert = MakeCert("renovation-buy");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    RunningService svc(o);
    auto dir = TempRoot() / "renovation-buy";
    std::filesystem::remove_all(dir);
    GameSession game(dir.string(), "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH, cert.cert);
    game.TutorialDone(); // a school past its tutorial
    ASSERT_TRUE(game.Start());
    XMainUD* main = XMainDataMgr::MainUD();
    ASSERT_EQ(XGameManager::SP()->GetFurniture(SECOND_DESK)->Vo()->FactroyID(), 0) << "the spot is not empty";
    // Enough gold for the desk and a little more, as a player has after some minutes of play.
    main->CalculateGold(NEW_DESK_GOLD + 500 - main->Gold());

    auto* hud = VLUIMananger::SP()->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI);
    ASSERT_TRUE(hud && hud->GetView());
    TapUI(hud->GetView()->RenovationBtn()->GetGameObject());
    game.Frames(4);
    ASSERT_EQ(XGameManager::SP()->FsmStateID(), 1);

    GameSession::QueueTapWorld(XGameManager::SP()->GetFurniture(SECOND_DESK)->Position());
    game.Frames(4);
    auto* panel = VLUIMananger::SP()->GetUICtrl<XFurniturePanelCtrl>(XUIDefine::FurniturePanel);
    ASSERT_TRUE(panel && panel->IsShow());
    XFurniturePanelItem* row = nullptr;
    for (XFurniturePanelItem* item : panel->ActiveItems())
        if (item->Vo()->ID() == NEW_DESK_ID) row = item;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->BuyBtnText()->GetText(), XFurniturePanelItem::TEXT_BUY);
    TapUI(row->BuyBtn()->GetGameObject());
    game.Frames(4);

    // Paid, owned, in use, and in the room at once; the panel closed itself.
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(main->Gold(), 500);
    EXPECT_TRUE(main->HasFurniture(NEW_DESK_ID));
    EXPECT_TRUE(XRoomDataMgr::RoomUD()->IsFurniture(SECOND_DESK, NEW_DESK_ID));
    XFurniture* desk = XGameManager::SP()->GetFurniture(SECOND_DESK);
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->Vo()->ID(), NEW_DESK_ID);
    EXPECT_TRUE(desk->GameObject()->IsActiveInHierarchy());

    auto* renovate = VLUIMananger::SP()->GetUICtrl<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI);
    TapUI(renovate->GetView()->BackBtn()->GetGameObject());
    game.Frames(4);
    ASSERT_EQ(XGameManager::SP()->FsmStateID(), 0);
    EXPECT_TRUE(game.RunUntil([] { return SeatedAt(SECOND_DESK); }, 60)) << "nobody sat at the new desk in 60 s";

    game.Restart();
    ASSERT_TRUE(GameSession::InRoom());
    EXPECT_TRUE(XMainDataMgr::MainUD()->HasFurniture(NEW_DESK_ID));
    ASSERT_NE(XGameManager::SP()->GetFurniture(SECOND_DESK), nullptr);
    EXPECT_EQ(XGameManager::SP()->GetFurniture(SECOND_DESK)->Vo()->ID(), NEW_DESK_ID);
}
