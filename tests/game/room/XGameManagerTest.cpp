// The game manager in the real room: the start-up pop-up order, furniture changes, renovation and
// the monster spawner, merged path-graph scans, the camera slide, an upgraded desk taking over its
// seated monster, and a second load of the room scene in the same process.
#include "game/room/RoomFixture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/audio/VLAudioManager.h"
#include "framework/audio/VLBaseAudio.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIMananger.h"
#include "game/config/XFurnitureVo.h"
#include "game/room/XFSM.h"
#include "game/room/camera/XMainCamera.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XClassroomDeskMgr.h"
#include "game/room/furniture/XFurniture.h"
#include "game/room/furniture/XRoomBookBehaviour.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XRoomCharacterMgr.h"
#include "game/room/pop/XGamePopLogic.h"
#include "game/room/spawn/XSpawnMonster.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/XMainUD.h"

namespace {

// A screen that is shown and hidden by the tag bus, without a view.
class FakeScreen : public VLUIBaseCtrl {
public:
    // Only the flag and the counter change, so a test can tell that the screen was asked for and
    // how often.
    bool Show() override {
        m_isShow = true;
        ++shows;
        return true;
    }
    void Hide() override { m_isShow = false; }
    int shows = 0;
};

// Adds to the room fixture the helpers for pop-up order, won tokens and seated monsters. They read
// m_Events, which holds only what was sent after Record was called for that event.
class XGameManagerTest : public RoomFixture {
protected:
    // Gives the position of the first send, or -1 if there was none. Comparing two positions tells
    // which event came first, so check for -1 before comparing.
    int IndexOf(XEvent e) const {
        for (size_t i = 0; i < m_Events.size(); ++i)
            if (m_Events[i].first == e) return static_cast<int>(i);
        return -1;
    }
    // Call it before the sends of interest. A test that calls it after StartRoom counts from that
    // moment and does not see the first start.
    void RecordPopEvents() {
        for (XEvent e : {XEvent::UD_TeacherLotteryConfirm, XEvent::OfflineIncomePanelData, XEvent::Room_Start,
                         XEvent::TokenPopPanelData, XEvent::Room_ChangeSceneEnd})
            Record(e);
    }
    // Puts empty tokens straight into the saved list and sends no event, so nothing pops up until
    // the room or a leaving monster looks at the list.
    void WinTokens(int n) {
        for (int i = 0; i < n; ++i) XRoomDataMgr::SP()->MonsterTokens().push_back(std::make_shared<XTokenPo>());
    }
    // Runs frames until the desk has a seated monster (a few seconds of arrivals at most).
    XMonster* WaitForSeat(int deskType) {
        XClassroomDeskMgr* mgr = XGameManager::SP()->ClassroomDeskMgr();
        // The limit is 1800 frames of 1/60 s, or 30 seconds of game time. After that the result is
        // null, which the caller has to check.
        for (int i = 0; i < 60 * 30; ++i) {
            // Looked up again each round, because the placeholder may be null and its state
            // changes as monsters arrive.
            XClassroomDeskPlaceholder* ph = mgr->GetClassroomDeskPlaceholder(deskType);
            if (ph && ph->State() == XFurnitureDeskState::Sit)
                return XGameManager::SP()->RoomCharacterMgr()->GetDeskMonster(deskType);
            Frames(1);
        }
        return nullptr;
    }
};

TEST_F(XGameManagerTest, AFirstStartQueuesOnlyTheRoomStartWhichComesOnTheFirstTick) {
    RecordPopEvents();
    // The scene is loaded directly because StartRoom runs three frames at once, and this test has
    // to look between the first and the second.
    ASSERT_TRUE(eng::SceneManager::LoadScene(XRoomScene::NAME));
    Frames(1); // the load
    EXPECT_EQ(Count(XEvent::Room_Start), 0);
    Frames(1); // the room starts and the queue ticks in the same frame
    EXPECT_EQ(Count(XEvent::Room_Start), 1);
    EXPECT_EQ(Count(XEvent::UD_TeacherLotteryConfirm), 0);
    EXPECT_EQ(Count(XEvent::OfflineIncomePanelData), 0);
    EXPECT_TRUE(Requested("VLUIShow", {XUIDefine::GameUI}));
    EXPECT_EQ(XGameManager::SP()->FsmStateID(), 0);
    // The further frames show that the room start is sent once and not on each tick of the queue.
    Frames(10);
    EXPECT_EQ(Count(XEvent::Room_Start), 1);
}

TEST_F(XGameManagerTest, LotteryThenOfflineIncomeThenRoomStartEachAfterThePreviousCloses) {
    auto offline = std::make_shared<FakeScreen>();
    // The registered controller is removed first so that the fake takes over its id and the test
    // can count its shows.
    VLUIMananger::SP()->RemoveUICtrl(XUIDefine::OfflineIncomePanel);
    VLUIMananger::SP()->RegisterUICtrl(XUIDefine::OfflineIncomePanel, offline);
    XMainDataMgr::MainUD()->AddTeacherLottery({20001});
    // Tokens and lottery must be in the player data before StartRoom, since the queue is filled
    // when the room starts.
    WinTokens(2);
    RecordPopEvents();
    StartRoom();
    EXPECT_TRUE(XRoomDataMgr::SP()->MonsterTokens().empty()) << "the panel took a copy of the list";
    const int lottery = IndexOf(XEvent::UD_TeacherLotteryConfirm);
    const int data = IndexOf(XEvent::OfflineIncomePanelData);
    ASSERT_GE(lottery, 0);
    ASSERT_GE(data, 0);
    // Argument 0 carries the token list by shared pointer. It still has both tokens although the
    // saved list is already empty.
    auto tokens = m_Events[static_cast<size_t>(data)].second.GetShared<std::vector<std::shared_ptr<XTokenPo>>>(0);
    ASSERT_NE(tokens, nullptr);
    EXPECT_EQ(tokens->size(), 2u);
    // The lottery went first: its card-draw screen holds the queue back until it closes; then
    // the offline panel comes up and holds the room start back.
    Frames(3);
    EXPECT_EQ(offline->shows, 0);
    // Stands in for the player closing the card-draw screen: the queue learns of it through the
    // hide request and its screen id.
    VLEventManager::SP()->ExecuteEvent("VLUIHide", VLArgs::Of(XUIDefine::RecruitmentDrawCard));
    Frames(3);
    EXPECT_EQ(offline->shows, 1);
    // Twenty frames with the panel open show that the queue waits for the hide request and does
    // not run on after a delay.
    Frames(20);
    EXPECT_EQ(Count(XEvent::Room_Start), 0);
    VLEventManager::SP()->ExecuteEvent("VLUIHide", VLArgs::Of(XUIDefine::OfflineIncomePanel));
    Frames(2);
    EXPECT_EQ(Count(XEvent::Room_Start), 1);
    EXPECT_LT(lottery, IndexOf(XEvent::Room_Start));
}

TEST_F(XGameManagerTest, APopUpWithoutItsScreenClosesAtOnceAndTokensPopOnePerLeave) {
    // Neither 50018 nor 50019 is registered: the queue must still reach the room start.
    VLUIMananger::SP()->RemoveUICtrl(XUIDefine::OfflineIncomePanel);
    VLUIMananger::SP()->RemoveUICtrl(XUIDefine::TokenPopPanel);
    WinTokens(1);
    RecordPopEvents();
    StartRoom();
    Frames(3);
    // The data event is still sent when the screen is missing. Only the wait for its closing falls
    // away, which lets the room start follow.
    EXPECT_EQ(Count(XEvent::OfflineIncomePanelData), 1);
    EXPECT_EQ(Count(XEvent::Room_Start), 1);
    // Two tokens won meanwhile: each leave shows only the first one left.
    WinTokens(2);
    // The cast makes the second argument a 64-bit value, where a plain 0 would be passed as an
    // int.
    Send(XEvent::CB_MonsterLiveDesk, VLArgs::Of(10101, static_cast<int64_t>(0)));
    EXPECT_EQ(Count(XEvent::TokenPopPanelData), 1);
    // One of the two tokens was taken by this leave, and the other stays for the next.
    EXPECT_EQ(XRoomDataMgr::SP()->MonsterTokens().size(), 1u);
    Frames(3);
    EXPECT_EQ(XGameManager::SP()->GamePopLogic()->Count(), 0u) << "the token pop-up closed by itself";
    Send(XEvent::CB_MonsterLiveDesk, VLArgs::Of(10101, static_cast<int64_t>(0)));
    Send(XEvent::CB_MonsterLiveDesk, VLArgs::Of(10101, static_cast<int64_t>(0)));
    // There were two more leaves but one token, so the count goes from 1 to 2. The last leave
    // finds the list empty and sends nothing.
    EXPECT_EQ(Count(XEvent::TokenPopPanelData), 2);
    EXPECT_TRUE(XRoomDataMgr::SP()->MonsterTokens().empty());
}

TEST_F(XGameManagerTest, AFurnitureChangeKeepsOnePieceOfTheTypeAndDestroysTheOldAfterTheNewExists) {
    StartRoom();
    XGameManager* gm = XGameManager::SP();
    XFurniture* old = gm->GetFurniture(10201);
    // The reference reads null once the object is destroyed, so it can be asked after the change.
    // The raw pointer old is only compared from then on, not followed.
    eng::Ref<eng::GameObject> oldObject = old->GameObject();
    const size_t pieces = gm->FurnitureCount();
    // The player has to own the piece before the change is sent. The id 10201001 belongs to slot
    // type 10201, as the check on the room data below shows.
    XMainDataMgr::MainUD()->AddFurniture(10201001);
    Send(XEvent::UD_FurnitureChange, VLArgs::Of(10201001));
    XFurniture* now = gm->GetFurniture(10201);
    // The addresses are sure to differ only because the new piece is made while the old one
    // exists. Freed first, the old address could be handed out again.
    ASSERT_NE(now, old);
    EXPECT_EQ(now->Vo()->ID(), 10201001);
    EXPECT_EQ(gm->FurnitureCount(), pieces);
    EXPECT_TRUE(XRoomDataMgr::RoomUD()->IsFurniture(10201, 10201001));
    // The old object is gone after the next frame, so the check for null has to wait for it.
    Frames(1);
    EXPECT_EQ(oldObject.Get(), nullptr);
    ASSERT_NE(now->GameObject(), nullptr);
    EXPECT_EQ(eng::Vec3(now->GameObject()->GetTransform()->GetPosition()),
              gm->GameBehaviour()->GetFurnitureTransform(10201)->GetPosition());
    // A change the command refused (a slot the room lacks) leaves the room alone.
    Send(XEvent::UD_FurnitureChange, VLArgs::Of(99999999));
    EXPECT_EQ(gm->GetFurniture(10201), now);
}

TEST_F(XGameManagerTest, RenovationPausesArrivalsOnTheNextTickAndLeavingSpawnsAndResumes) {
    StartRoom();
    XSpawnMonster* spawner = XGameManager::SP()->SpawnMonster();
    ASSERT_NE(spawner, nullptr);
    EXPECT_FALSE(spawner->IsPaused());
    Send(XEvent::Room_EnterRenovate);
    // Sending the event only asks for the change. The spawner is paused when the room machine
    // enters its new state in the next frame.
    EXPECT_FALSE(spawner->IsPaused()) << "the room machine changes on its next tick";
    Frames(1);
    EXPECT_TRUE(spawner->IsPaused());
    // A desk freed meanwhile is reserved when renovation ends.
    XClassroomDeskMgr* mgr = XGameManager::SP()->ClassroomDeskMgr();
    mgr->ChangeClassroomDeskState(10101, XFurnitureDeskState::Null);
    Send(XEvent::Room_ExiteRenovate);
    Frames(1);
    EXPECT_FALSE(spawner->IsPaused());
    // The check is against Null and not for one state, because what matters is that the free desk
    // was given out again when renovation ended.
    EXPECT_NE(mgr->GetClassroomDeskPlaceholder(10101)->State(), XFurnitureDeskState::Null);
}

TEST_F(XGameManagerTest, ManyRefreshRequestsInAFrameLeadToOneScanTwoFramesLater) {
    StartRoom();
    // Lets scans asked for during the start finish, so that before is a steady number.
    Frames(3);
    XGameBehaviour* room = XGameManager::SP()->GameBehaviour();
    const int before = room->ScanCount();
    for (int i = 0; i < 20; ++i) XGameManager::SP()->RefreshPathGraph();
    // Pieces placed in the same frame ask too.
    XMainDataMgr::MainUD()->AddFurniture(10201001);
    Send(XEvent::UD_FurnitureChange, VLArgs::Of(10201001));
    EXPECT_TRUE(XGameManager::SP()->IsRefreshPathGraphPending());
    Frames(1);
    // Twenty calls and the placed piece share one pending request. Nothing is scanned in the first
    // frame, and the second brings the count to before + 1.
    EXPECT_EQ(room->ScanCount(), before);
    Frames(1);
    EXPECT_EQ(room->ScanCount(), before + 1);
    // More frames would reveal a second scan if the requests had been queued instead of merged.
    Frames(3);
    EXPECT_EQ(room->ScanCount(), before + 1);
    EXPECT_FALSE(XGameManager::SP()->IsRefreshPathGraphPending());
}

TEST_F(XGameManagerTest, TheCameraSlidesToTheOfficeAndReportsTheEndOfItsMove) {
    StartRoom();
    RecordPopEvents();
    eng::Transform* cam = eng::Camera::Main()->GetTransform();
    EXPECT_FLOAT_EQ(cam->GetPosition().x, 0.0f);
    // Argument 1 asks for the office and 0, further down, for the way back.
    Send(XEvent::Room_ChangeScene, VLArgs::Of(1));
    Frames(9); // 0.15 s
    EXPECT_GT(cam->GetPosition().x, 0.0f);
    EXPECT_LT(cam->GetPosition().x, XMainCamera::OFFSET_X);
    EXPECT_EQ(Count(XEvent::Room_ChangeSceneEnd), 0);
    // With the 9 frames before, this makes 21 frames, or 0.35 s. The slide is still under way at
    // 0.15 s and has ended by now.
    Frames(12); // 0.35 s
    // An exact match is wanted: the camera must land on the offset and not stop just short of it.
    EXPECT_FLOAT_EQ(cam->GetPosition().x, XMainCamera::OFFSET_X);
    EXPECT_EQ(Count(XEvent::Room_ChangeSceneEnd), 1);
    Send(XEvent::Room_ChangeScene, VLArgs::Of(0));
    Frames(21);
    EXPECT_FLOAT_EQ(cam->GetPosition().x, 0.0f);
    EXPECT_EQ(Count(XEvent::Room_ChangeSceneEnd), 2);
}

TEST_F(XGameManagerTest, AnUpgradedDeskTakesOverItsSeatedMonsterAndShowsItsBook) {
    StartRoom();
    XMonster* monster = WaitForSeat(10101);
    ASSERT_NE(monster, nullptr) << "a monster arrives at the first desk";
    // The cast gives null if the piece in this slot is not a desk.
    auto* desk = dynamic_cast<XClassroomDesk*>(XGameManager::SP()->GetFurniture(10101));
    EXPECT_EQ(desk->Monster(), monster);
    XMainDataMgr::MainUD()->AddFurniture(10101001);
    Send(XEvent::UD_FurnitureChange, VLArgs::Of(10101001));
    auto* upgraded = dynamic_cast<XClassroomDesk*>(XGameManager::SP()->GetFurniture(10101));
    ASSERT_NE(upgraded, desk);
    EXPECT_EQ(upgraded->Monster(), monster);
    // The link is checked from both ends, since desk and monster each hold a pointer to the other.
    // One left at the old desk would dangle once that desk is destroyed.
    EXPECT_EQ(monster->ClassroomDesk(), upgraded);
    EXPECT_EQ(monster->Position(), upgraded->MonsterPosition());
    ASSERT_NE(upgraded->RoomBookBehaviour(), nullptr);
    EXPECT_TRUE(upgraded->RoomBookBehaviour()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(XGameManager::SP()->ClassroomDeskMgr()->GetClassroomDesk(10101), upgraded);
    // Repeats the check after two frames, when the old desk's object has been removed. Its
    // clean-up must not cut the monster's link to the new desk.
    Frames(2);
    EXPECT_EQ(monster->ClassroomDesk(), upgraded);
}

TEST_F(XGameManagerTest, AnEducationPlaysItsTuneAndPutsTheTeacherAtTheBlackboard) {
    StartRoom();
    eng::GameObject* teacher = XGameManager::SP()->GameBehaviour()->Teacher();
    ASSERT_NE(teacher, nullptr);
    EXPECT_FALSE(teacher->IsActiveSelf());
    ASSERT_TRUE(VLAudioManager::Exists());
    // True begins the lesson and false ends it. Teacher and music both follow at once, without a
    // frame in between.
    Send(XEvent::CB_Education, VLArgs::Of(true));
    EXPECT_TRUE(teacher->IsActiveSelf());
    ASSERT_NE(VLAudioManager::SP()->Music(), nullptr);
    EXPECT_EQ(VLAudioManager::SP()->Music()->AssetID(), XGameManager::MUSIC_EDUCATION);
    Send(XEvent::CB_Education, VLArgs::Of(false));
    EXPECT_FALSE(teacher->IsActiveSelf());
    EXPECT_EQ(VLAudioManager::SP()->Music()->AssetID(), XGameManager::MUSIC_NORMAL);
}

TEST_F(XGameManagerTest, ASecondLoadOfTheRoomStartsAFreshRoom) {
    StartRoom();
    // Leaves the first room in renovation, so the 0 expected later can come only from a machine
    // that was started afresh.
    Send(XEvent::Room_EnterRenovate);
    Frames(1);
    // Recording begins after the first room has started, so the single Room_Start counted below
    // belongs to the second load.
    RecordPopEvents();
    ASSERT_TRUE(eng::SceneManager::LoadScene(XRoomScene::NAME));
    Frames(3);
    XGameManager* gm = XGameManager::SP();
    EXPECT_EQ(gm->FsmStateID(), 0) << "a new room starts in normal mode";
    EXPECT_EQ(gm->FurnitureCount(), 29u);
    EXPECT_EQ(Count(XEvent::Room_Start), 1);
    // Walks all slot types: a piece left over from the first scene would show up here by a missing
    // object or a state other than 0.
    for (int type : XRoomScene::FurnitureTypes()) {
        XFurniture* piece = gm->GetFurniture(type);
        ASSERT_NE(piece, nullptr) << type;
        ASSERT_NE(piece->GameObject(), nullptr) << type;
        EXPECT_EQ(piece->FSM()->CurStateID(), 0) << type;
    }
    // The room still reacts once per event (handlers were not registered twice).
    Send(XEvent::Room_EnterRenovate);
    Frames(1);
    EXPECT_EQ(gm->FsmStateID(), 1);
    int shows = 0;
    for (const auto& r : m_UI)
        shows += r.tag == "VLUIShow" && r.ints == std::vector<int32_t>{XUIDefine::RoomRenovateUI};
    // m_UI has been filled since SetUp, so the two shows are one for each room's renovation. A
    // handler registered twice would raise the number.
    EXPECT_EQ(shows, 2);
    // Another second of game time without checks: the new room must run on without touching
    // anything of the old one.
    Frames(60);
}

} // namespace
