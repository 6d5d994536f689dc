// Furniture pieces in the real room scene with a fresh player: desk registration, the empty spot
// in both room modes, the upgrade marker's chain rule and its once-per-tick recomputation, and a
// real tap on a piece in renovation mode opening the furniture panel.
#include "game/room/RoomFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/config/XFurnitureVo.h"
#include "game/room/XObjectTouchHandle.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XClassroomDeskMgr.h"
#include "game/room/furniture/XFurniture.h"
#include "game/room/furniture/XFurnitureBehaviour.h"
#include "game/room/furniture/XFurnitureRenovateState.h"
#include "game/room/furniture/XFurnitureUpgrade.h"
#include "game/room/furniture/XRoomBookBehaviour.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/XMainUD.h"

namespace {

class XFurnitureTest : public RoomFixture {
protected:
    XMainUD& Main() { return *XMainDataMgr::MainUD(); }
    void SetMoney(int64_t gold, int64_t prestige) {
        Main().CalculatePrestige(prestige - Main().Prestige());
        Main().CalculateGold(gold - Main().Gold());
    }
    bool MarkerShown(int type) {
        XFurniture* piece = XGameManager::SP()->GetFurniture(type);
        return piece && piece->FurnitureBehaviour()->FurnitureUpgrade()->IsShown();
    }
    XObjectTouchHandle* Touch(int type) {
        return XGameManager::SP()->GetFurniture(type)->FurnitureBehaviour()->ObjectTouchHandle();
    }
};

TEST_F(XFurnitureTest, ADeskTakesItsSlotAndKeepsOnePlaceholderPerType) {
    StartRoom();
    XGameManager* gm = XGameManager::SP();
    EXPECT_EQ(gm->FurnitureCount(), 29u);
    XClassroomDeskMgr* mgr = gm->ClassroomDeskMgr();
    gm->CreateFurniture(*Vo(10103001));
    auto* desk = dynamic_cast<XClassroomDesk*>(gm->GetFurniture(10103));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(mgr->ClassroomDesks()[2], desk);
    XClassroomDeskPlaceholder* ph = mgr->GetClassroomDeskPlaceholder(10103);
    ASSERT_NE(ph, nullptr);
    EXPECT_EQ(ph->State(), XFurnitureDeskState::Null);
    ph->SetState(XFurnitureDeskState::Moving);
    gm->CreateFurniture(*Vo(10103002));
    auto* upgraded = dynamic_cast<XClassroomDesk*>(gm->GetFurniture(10103));
    EXPECT_NE(upgraded, desk);
    EXPECT_EQ(mgr->ClassroomDesks()[2], upgraded);
    EXPECT_EQ(mgr->GetClassroomDeskPlaceholder(10103), ph);
    EXPECT_EQ(ph->State(), XFurnitureDeskState::Moving);
    EXPECT_EQ(gm->FurnitureCount(), 29u);
    // The seat is 0.6 above the desk, and the desk stands at its anchor.
    EXPECT_FLOAT_EQ(upgraded->MonsterPosition().y, upgraded->Position().y + XClassroomDesk::SEAT_OFFSET_Y);
    EXPECT_EQ(upgraded->Position(), gm->GameBehaviour()->GetFurnitureTransform(10103)->GetPosition());
    ASSERT_NE(upgraded->RoomBookBehaviour(), nullptr);
    EXPECT_FALSE(upgraded->RoomBookBehaviour()->GetGameObject()->IsActiveSelf()) << "no monster, no book";
}

TEST_F(XFurnitureTest, AnEmptySpotShowsAndTakesTapsOnlyInRenovation) {
    StartRoom();
    XGameManager* gm = XGameManager::SP();
    // A fresh player's slot 10102 is an empty spot.
    XFurniture* spot = gm->GetFurniture(10102);
    ASSERT_EQ(spot->Vo()->FactroyID(), 0);
    EXPECT_FALSE(spot->GameObject()->IsActiveSelf());
    Send(XEvent::Room_EnterRenovate);
    EXPECT_EQ(gm->FsmStateID(), 0) << "the change waits for the room's next tick";
    Frames(1);
    EXPECT_EQ(gm->FsmStateID(), 1);
    EXPECT_TRUE(spot->GameObject()->IsActiveSelf());
    EXPECT_TRUE(Touch(10102)->RaycastTarget());

    // A spot placed while renovating starts renovating too, whatever its factory.
    gm->CreateFurniture(*Vo(10101099));
    XFurniture* late = gm->GetFurniture(10101);
    EXPECT_EQ(late->FSM()->CurStateID(), 1);
    EXPECT_TRUE(late->GameObject()->IsActiveSelf());
    EXPECT_TRUE(Touch(10101)->RaycastTarget());
    // The desk it replaced ended its machine in renovation: its gold handler went with it, so a
    // gold change now reaches only live pieces.
    XMainDataMgr::MainUD()->CalculateGold(1);
    Frames(1);

    Send(XEvent::Room_ExiteRenovate);
    Frames(2);
    EXPECT_EQ(gm->FsmStateID(), 0);
    EXPECT_FALSE(spot->GameObject()->IsActiveSelf());
    EXPECT_FALSE(late->GameObject()->IsActiveSelf());
    // An ordinary piece stays visible but takes no taps in normal mode.
    EXPECT_TRUE(gm->GetFurniture(10201)->GameObject()->IsActiveSelf());
    EXPECT_FALSE(Touch(10201)->RaycastTarget());
}

TEST_F(XFurnitureTest, TheMarkerShowsWhenAnyLaterPieceOfTheChainCanBeBought) {
    StartRoom();
    // Slot 10101 holds 10101000; its chain is 10101001 (1000 gold), 10101002 (110000 gold,
    // prestige 100), ...
    struct Case {
        const char* what;
        bool ownNext;
        int64_t gold, prestige;
        bool shown;
    };
    const Case cases[] = {
        {"nothing affordable", false, 0, 0, false},
        {"next affordable", false, 1000, 0, true},
        // 10% of the price is what a rewarded video covers.
        {"next within the video share", false, 901, 0, true},
        {"next owned, the one after out of reach", true, 1000, 0, false},
        {"next owned, the one after affordable", true, 110000, 100, true},
        {"next owned, enough gold but too little prestige", true, 110000, 99, false},
    };
    Send(XEvent::Room_EnterRenovate);
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ownNext) Main().AddFurniture(10101001);
        SetMoney(c.gold, c.prestige);
        Frames(1);
        EXPECT_EQ(MarkerShown(10101), c.shown);
    }
    // Leaving renovation hides the marker.
    Send(XEvent::Room_ExiteRenovate);
    Frames(1);
    EXPECT_FALSE(MarkerShown(10101));
}

TEST_F(XFurnitureTest, AGoldChangeMarksEveryPieceDirtyAndEachRecomputesOnItsNextTick) {
    StartRoom();
    SetMoney(0, 0);
    Send(XEvent::Room_EnterRenovate);
    Frames(1);
    XFurniture* desk = XGameManager::SP()->GetFurniture(10101);
    XFurniture* board = XGameManager::SP()->GetFurniture(10201);
    auto* deskState = dynamic_cast<XFurnitureRenovateState*>(desk->FSM()->CurState());
    auto* boardState = dynamic_cast<XFurnitureRenovateState*>(board->FSM()->CurState());
    ASSERT_NE(deskState, nullptr);
    ASSERT_NE(boardState, nullptr);
    EXPECT_FALSE(MarkerShown(10101));
    // Three changes in one frame: nothing is recomputed inside the sends.
    Main().CalculateGold(400);
    Main().CalculateGold(600);
    Main().CalculatePrestige(20);
    EXPECT_TRUE(deskState->IsDirty());
    EXPECT_TRUE(boardState->IsDirty());
    EXPECT_FALSE(MarkerShown(10101));
    Frames(1);
    EXPECT_FALSE(deskState->IsDirty());
    EXPECT_FALSE(boardState->IsDirty());
    EXPECT_TRUE(MarkerShown(10101)) << "1000 gold buys 10101001";
    // In normal mode gold changes mark nothing.
    Send(XEvent::Room_ExiteRenovate);
    Frames(1);
    Main().CalculateGold(5);
    EXPECT_FALSE(deskState->IsDirty());
}

TEST_F(XFurnitureTest, TappingAPieceInRenovationOpensTheFurniturePanelForItsSlot) {
    StartRoom();
    XFurniture* board = XGameManager::SP()->GetFurniture(10201);
    TapWorld(board->Position());
    EXPECT_FALSE(Requested("VLUIShow", {XUIDefine::FurniturePanel, 10201})) << "normal mode takes no taps";
    Send(XEvent::Room_EnterRenovate);
    Frames(1);
    TapWorld(board->Position());
    EXPECT_TRUE(Requested("VLUIShow", {XUIDefine::FurniturePanel, 10201}));
    EXPECT_TRUE(Requested("VLUIShow", {XUIDefine::RoomRenovateUI}));
    // The renovation camera leaves the "RenovateHide" layer out; normal mode draws everything.
    EXPECT_EQ(eng::Camera::Main()->GetCullingMask() & eng::Layers::MaskOf("RenovateHide"), 0u);
    Send(XEvent::Room_ExiteRenovate);
    Frames(1);
    EXPECT_EQ(eng::Camera::Main()->GetCullingMask(), 0xFFFFFFFFu);
    EXPECT_TRUE(Requested("VLUIHide", {XUIDefine::RoomRenovateUI}));
}

TEST_F(XFurnitureTest, TappingAnOfficeDeskInNormalModeOpensItsResearchPanel) {
    StartRoom();
    XFurniture* desk = XGameManager::SP()->GetFurniture(20101);
    ASSERT_EQ(desk->Vo()->FactroyID(), 4);
    Send(XEvent::Room_ChangeScene, VLArgs::Of(1));
    Frames(30);
    TapWorld(desk->Position());
    EXPECT_TRUE(Requested("VLUIShow", {XUIDefine::BookRDPanel, 20101}));
}

} // namespace
