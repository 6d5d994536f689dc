// Monsters in the real room scene: the study countdown and leaving, taps (real pointer taps on
// the monster, the tap interval, gold into the desk), walking in through renovation, the trip
// back to the door, and the tutorial's monster.
#include "game/room/monster/MonsterFixture.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/path/PathAgent.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/room/gold/XFurnitureGoldBehaviour.h"
#include "game/room/monster/XAttackDamageText.h"
#include "game/room/monster/XGuideMonster.h"
#include "game/room/monster/XGuideMonsterFactroy.h"
#include "game/room/monster/XMonsterHP.h"
#include "game/room/monster/XMonsterLiveState.h"
#include "game/room/monster/XMonsterRenovateState.h"
#include "game/room/monster/XMonsterSitState.h"
#include "game/room/monster/XMonsterWalkState.h"
#include "game/room/monster/XRoomCharacterMgr.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"
#include "game/userdata/rule/XDefine.h"

namespace {

// Adds nothing to the room fixture but the suite's name. Most tests seat a monster whose saved
// start time lies a chosen number of seconds back, then step frames one at a time, because several
// rules here are about which tick something happens on.
class XMonsterTest : public MonsterFixture {};

// Leaving takes two ticks: the first finds no study time left and shows an empty bar, the second
// changes the state and sends the commands. The state and the event counts are therefore checked
// after each single frame.
TEST_F(XMonsterTest, ASeatedMonsterPastItsTimeShowsEmptyThenLeavesOnceOnTheNextTick) {
    // Recording starts before the monster exists, so the counts below cover its whole stay.
    Record(XEvent::UD_MonsterLiveDesk);
    Record(XEvent::CB_MonsterLiveDesk);
    XMonster* m = SeatedMonster(MONSTER, DESK, Study(MONSTER) + 30); // its lesson ended 30 s ago
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->CurStateID(), XMonsterSitState::ID);
    EXPECT_EQ(DeskState(DESK), XFurnitureDeskState::Sit);
    EXPECT_EQ(GM()->GetClassroomDesk(DESK)->Monster(), m);
    EXPECT_EQ(m->Position(), GM()->GetClassroomDesk(DESK)->MonsterPosition());
    Frames(1);
    EXPECT_FLOAT_EQ(m->MonsterBehaviour()->HP(), 0.0f);
    EXPECT_TRUE(m->MonsterBehaviour()->IsHPVisible());
    EXPECT_EQ(m->CurStateID(), XMonsterSitState::ID) << "leaves on the next tick, not at once";
    EXPECT_EQ(Count(XEvent::UD_MonsterLiveDesk), 0);
    Frames(1);
    EXPECT_EQ(m->CurStateID(), XMonsterLiveState::ID);
    EXPECT_EQ(Count(XEvent::UD_MonsterLiveDesk), 1);
    EXPECT_EQ(Count(XEvent::CB_MonsterLiveDesk), 1);
    EXPECT_FALSE(m->MonsterBehaviour()->IsHPVisible());
    EXPECT_EQ(GM()->GetClassroomDesk(DESK)->Monster(), nullptr);
    EXPECT_EQ(Room().GetMonsterPo(DESK), nullptr);
    EXPECT_GT(Room().GetFurniturePo(DESK)->Gold(), 0) << "the stay's time gold is in the desk";
    // It walks out through the door and is removed there; the command never runs again.
    const eng::Vec3 door = GM()->ClassroomDoorPosition();
    // Bounded at 600 frames, ten seconds, so a monster that never reaches the door fails the next
    // check instead of hanging the test. The monster is gone after this loop, so m is not used
    // again.
    for (int i = 0; i < 600 && Characters()->MonsterCount() > 0; ++i) Frames(1);
    EXPECT_EQ(Characters()->MonsterCount(), 0u);
    EXPECT_EQ(Count(XEvent::UD_MonsterLiveDesk), 1);
    EXPECT_EQ(Characters()->GetDeskMonster(DESK), nullptr);
    // Freed by the room and reserved again at once for the next arrival.
    EXPECT_EQ(DeskState(DESK), XFurnitureDeskState::Create);
    EXPECT_EQ(Spawner()->Queue().size(), 1u);
    (void)door;
}

TEST_F(XMonsterTest, ARealTapRightAfterSittingCountsAndPaysIntoTheDesk) {
    // A long lesson with nothing studied yet leaves room for even a critical tap, so the monster
    // is still seated for the checks that follow.
    XMonster* m = SeatedMonster(LONG_MONSTER, DESK, 0);
    Frames(1);
    const int64_t before = Room().GetFurniturePo(DESK)->Gold();
    const int64_t seatTime = Room().GetMonsterPo(DESK)->Time();
    TapWorld(TapPoint(m));
    const int64_t paid = Room().GetFurniturePo(DESK)->Gold() - before;
    EXPECT_GT(paid, 0) << "the tap gold is stored on the desk";
    // Time() is the moment the stay began, and the study done is the current time minus it. A tap
    // that skips 300 s therefore lowers it by 300, which makes the stay look 300 s older.
    EXPECT_LT(Room().GetMonsterPo(DESK)->Time(), seatTime) << "the tap shortens the stay";
    EXPECT_GT(GM()->SpawnGold()->CoinCount(DESK), 0u) << "coins drop at the desk";
    EXPECT_TRUE(m->MonsterBehaviour()->IsAttacking());
    auto* text = eng::GameObject::Find("AttackDamageText");
    ASSERT_NE(text, nullptr);
    // The text must show what the desk really received, critical or not, so the expected number is
    // taken from the desk's gold.
    EXPECT_EQ(text->GetComponent<XAttackDamageText>()->TextMesh()->GetText(), "+" + std::to_string(paid));
    EXPECT_GT(text->GetTransform()->GetPosition().y, m->Position().y);
    Seconds(0.3f);
    EXPECT_FALSE(m->MonsterBehaviour()->IsAttacking()) << "the jump ends";
}

TEST_F(XMonsterTest, ATapHandlerOutlivingItsMonsterDoesNothing) {
    XMonster* m = SeatedMonster(LONG_MONSTER, DESK, 0);
    Frames(1);
    ASSERT_NE(m->MonsterBehaviour()->Touch(), nullptr);
    // A copy, as a dispatch in progress holds it, taken while the monster sits.
    std::function<void()> click = m->MonsterBehaviour()->Touch()->ClickEvent;
    ASSERT_TRUE(click);
    const int64_t before = Room().GetFurniturePo(DESK)->Gold();
    // Removing and deleting are separate steps. After Purge m points to freed memory, so a handler
    // that used the monster without checking would fail here; only the desk is looked at from now
    // on.
    GM()->RoomCharacterMgr()->Remove(m);
    GM()->RoomCharacterMgr()->Purge(); // the monster is deleted now
    click();
    EXPECT_EQ(Room().GetFurniturePo(DESK)->Gold(), before);
}

TEST_F(XMonsterTest, TapsCloserThanATenthOfASecondCountOnce) {
    XMonster* m = SeatedMonster(LONG_MONSTER, DESK, 0);
    Frames(1);
    // An accepted tap restarts the tap clock. Pay is read across the tap alone (the study income
    // ticks on the game clock, which follows the machine's clock), and the seat time is put back
    // after each tap: a critical hit may skip all the study there is and send the monster away.
    auto gold = [] { return Room().GetFurniturePo(DESK)->Gold(); };
    const int64_t seatTime = Room().GetMonsterPo(DESK)->Time();
    // Returns the gold that one tap paid, then restores the start of the stay so that every tap
    // meets the same remaining lesson.
    auto tap = [&] {
        const int64_t before = gold();
        m->TouchMonster();
        Room().GetMonsterPo(DESK)->SetTime(seatTime);
        return gold() - before;
    };
    EXPECT_GT(tap(), 0);
    EXPECT_FLOAT_EQ(m->TouchTime(), 0.0f);
    Frames(3); // 0.05 s
    const float sinceAccepted = m->TouchTime();
    EXPECT_EQ(tap(), 0) << "0.05 s after the last one";
    // If refused taps restarted the clock, a player tapping every 0.05 s would never get a second
    // tap accepted.
    EXPECT_FLOAT_EQ(m->TouchTime(), sinceAccepted) << "a refused tap leaves the clock running";
    Frames(4); // 0.117 s since the accepted tap
    tap();
    EXPECT_FLOAT_EQ(m->TouchTime(), 0.0f) << "accepted again";
}

TEST_F(XMonsterTest, ATapThatEndsTheStudyTimeMakesTheMonsterLeaveAfterTheNextTick) {
    Record(XEvent::UD_MonsterLiveDesk);
    // A tap skips at least 300 s but no more than what is left, so the remaining 60 s drop to
    // exactly zero.
    XMonster* m = SeatedMonster(MONSTER, DESK, Study(MONSTER) - 60); // one tap skips the minute left
    Frames(1);
    m->TouchMonster();
    // The tap only moves the time. Leaving still goes through the ticks, in the same two steps as
    // a lesson that ran out by itself.
    EXPECT_EQ(m->CurStateID(), XMonsterSitState::ID);
    Frames(1);
    EXPECT_FLOAT_EQ(m->MonsterBehaviour()->HP(), 0.0f);
    EXPECT_EQ(m->CurStateID(), XMonsterSitState::ID);
    Frames(1);
    EXPECT_EQ(m->CurStateID(), XMonsterLiveState::ID);
    EXPECT_EQ(Count(XEvent::UD_MonsterLiveDesk), 1);
}

TEST_F(XMonsterTest, BuffsOnTheMonsterReachTheTapJudgement) {
    XMonster* m = SeatedMonster(LONG_MONSTER, DESK, 0);
    Frames(1);
    // Every weight on level D: each tap is a critical D (ten times the normal skip).
    m->AttrMgr()->SetBaseValue(XShareAttr::CritLevelA, 0);
    m->AttrMgr()->SetBaseValue(XShareAttr::CritLevelB, 0);
    m->AttrMgr()->SetBaseValue(XShareAttr::CritLevelC, 0);
    // With the whole weight on one level the random draw has a single outcome, so the test needs
    // no fixed seed.
    m->AttrMgr()->SetBaseValue(XShareAttr::CritLevelD, 10000);
    const int64_t seat = Room().GetMonsterPo(DESK)->Time();
    m->TouchMonster();
    // The levels are stored in the order A, B, C, D, so index 3 is D; the same index picks the
    // text size checked below.
    EXPECT_EQ(m->MonsterCData()->MonsterAttr()->CritLevel[3], 10000);
    // A critical D skips (10 + 0) x 300 s, capped at what is left of the lesson.
    ASSERT_GT(Study(LONG_MONSTER), 0);
    EXPECT_EQ(seat - Room().GetMonsterPo(DESK)->Time(),
              std::min<int64_t>(10 * XDefine::ClickTime, Study(LONG_MONSTER)));
    auto* text = eng::GameObject::Find("AttackDamageText");
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->GetComponent<XAttackDamageText>()->TextMesh()->GetCharacterSize(),
                    XAttackDamageText::TEXT_SIZE[3]);
}

TEST_F(XMonsterTest, AClassroomSkillOfASeatedMonsterRaisesANeighboursLeavingGold) {
    Record(XEvent::CB_MonsterLiveDesk);
    // The desk type is the furniture row divided by 1000, so row 10102001 gives desk 10102, where
    // the neighbour sits.
    ASSERT_NE(PlaceDesk(10102001), nullptr);
    XMonster* star = SeatedMonster(10026, DESK, 0); // skill 2: every seated classmate +20 % time gold
    // Already 30 s past its lesson, so it leaves on the second tick. The first tick is the one in
    // which the classmate's skill reaches it.
    XMonster* neighbour = SeatedMonster(MONSTER, 10102, Study(MONSTER) + 30);
    const auto data = neighbour->MonsterCData();
    ASSERT_TRUE(data && data->IsReady());
    // The null stands in place of attributes, so this is the gold without any skill bonus, the
    // base for the comparison at the end.
    const int64_t plain = XCalculateMonsterGold::MonsterTimeGold(*data->MonsterPo(), *data->MonsterVo(), nullptr);
    Frames(1);
    // Attribute values count in ten-thousandths: 2000 is 0.2, which gives the factor 1.2 used
    // below.
    EXPECT_EQ(neighbour->AttrMgr()->GetValue(XShareAttr::ZhaoRenYanValue), 2000);
    EXPECT_EQ(star->AttrMgr()->GetValue(XShareAttr::ZhaoRenYanValue), 2000) << "the owner too";
    Frames(1);
    ASSERT_EQ(neighbour->CurStateID(), XMonsterLiveState::ID);
    const VLArgs* live = nullptr;
    // Argument 0 is the desk and argument 1 the gold. Filtering by desk keeps a departure of the
    // other monster from being mistaken for this one.
    for (const auto& [e, a] : m_Events)
        if (e == XEvent::CB_MonsterLiveDesk && a.GetInt(0) == 10102) live = &a;
    ASSERT_NE(live, nullptr);
    // The factor is the float 1.2 widened to double, slightly above 1.2, and the product is cut to
    // a whole number. For a base of 100000000 that gives 120000004, where a double 1.2 would give
    // 120000000, so the expected value has to use the same float.
    EXPECT_EQ(live->GetLong(1), static_cast<int64_t>(static_cast<double>(plain) * static_cast<double>(1.2f)));
    // Cutting can swallow a small bonus, as a base of 4 gives 4.8 and then 4. This shows that the
    // base here is large enough for the bonus to count.
    EXPECT_GT(live->GetLong(1), plain);
}

TEST_F(XMonsterTest, AWalkingMonsterStopsForRenovationWalksOnAndSitsOnce) {
    Record(XEvent::UD_MonsterSitDesk);
    Record(XEvent::CB_MonsterSitDesk);
    // The desk is put into the reserved state by hand, since arrivals are stopped; creating the
    // walking monster then moves it on to Moving.
    Desks()->ChangeClassroomDeskState(DESK, XFurnitureDeskState::Create);
    XMonster* m = XMonsterFactroy::CreateWalkMonster(MONSTER, DESK);
    const eng::Vec3 door = GM()->ClassroomDoorPosition();
    EXPECT_EQ(m->Position(), door);
    EXPECT_EQ(DeskState(DESK), XFurnitureDeskState::Moving);
    EXPECT_EQ(m->CurStateID(), XMonsterWalkState::ID);
    EXPECT_FALSE(m->MonsterBehaviour()->IsHPVisible());
    ASSERT_TRUE(m->MonsterBehaviour()->Agent()->HasPath());
    EXPECT_FALSE(m->MonsterBehaviour()->Agent()->IsPathPartial()) << "the seat is reachable from the door";
    Seconds(0.5f);
    const eng::Vec3 halfway = m->Position();
    EXPECT_NE(halfway, door);
    EXPECT_TRUE(m->MonsterBehaviour()->AnimatorOf()->GetBool("Walk"));

    Send(XEvent::Room_EnterRenovate);
    Frames(2);
    EXPECT_EQ(m->CurStateID(), XMonsterRenovateState::ID);
    // Sampled after two frames, once the renovation state has taken hold, so the last bit of
    // walking is not counted as movement.
    const eng::Vec3 stopped = m->Position();
    Seconds(1.0f);
    EXPECT_EQ(m->Position(), stopped) << "stands still while the room is renovated";

    Send(XEvent::Room_ExiteRenovate);
    const eng::Vec3 seat = GM()->GetClassroomDesk(DESK)->MonsterPosition();
    // Allows 15 seconds for the rest of the walk, then gives up so that the assert below reports
    // the failure.
    for (int i = 0; i < 900 && m->CurStateID() != XMonsterSitState::ID; ++i) Frames(1);
    ASSERT_EQ(m->CurStateID(), XMonsterSitState::ID);
    EXPECT_EQ(m->Position(), seat) << "ends exactly on the seat";
    // The walk was interrupted and resumed, yet the seat may be claimed only once.
    EXPECT_EQ(Count(XEvent::UD_MonsterSitDesk), 1);
    EXPECT_EQ(Count(XEvent::CB_MonsterSitDesk), 1);
    EXPECT_EQ(DeskState(DESK), XFurnitureDeskState::Sit);
    EXPECT_TRUE(m->MonsterCData()->IsReady());
    EXPECT_FALSE(m->MonsterBehaviour()->AnimatorOf()->GetBool("Walk"));
    EXPECT_TRUE(m->MonsterBehaviour()->FacesLeft());

    // Renovation while seated: no taps, bar frozen; back to sitting without sitting down again.
    Send(XEvent::Room_EnterRenovate);
    Frames(1);
    EXPECT_EQ(m->CurStateID(), XMonsterRenovateState::ID);
    EXPECT_FALSE(m->MonsterBehaviour()->Touch()->RaycastTarget());
    Send(XEvent::Room_ExiteRenovate);
    Frames(1);
    EXPECT_EQ(m->CurStateID(), XMonsterSitState::ID);
    EXPECT_TRUE(m->MonsterBehaviour()->Touch()->RaycastTarget());
    EXPECT_EQ(Count(XEvent::UD_MonsterSitDesk), 1);
}

TEST_F(XMonsterTest, ReloadingTheRoomDropsTheOldMonstersAndSeatsTheSavedOnesAgain) {
    XMonster* star = SeatedMonster(10026, DESK, 0); // with a classroom skill running per frame
    Frames(2);
    ASSERT_EQ(star->CurStateID(), XMonsterSitState::ID);
    // The old room's monsters go with the scene, so star must not be used after this line;
    // everything below is looked up again.
    ASSERT_TRUE(eng::SceneManager::LoadScene(XRoomScene::NAME));
    Frames(3);
    ASSERT_EQ(Characters()->MonsterCount(), 1u);
    XMonster* again = Characters()->GetDeskMonster(DESK);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->MonsterBehaviour(), nullptr);
    EXPECT_EQ(again->Vo()->ID(), 10026);
    EXPECT_EQ(again->CurStateID(), XMonsterSitState::ID);
    EXPECT_EQ(GM()->GetClassroomDesk(DESK)->Monster(), again);
    EXPECT_EQ(again->Position(), GM()->GetClassroomDesk(DESK)->MonsterPosition());
    Frames(5);
    // Exactly 2000: the skill runs again for the new monster, and nothing of the old one is added
    // on top, which would show as 4000.
    EXPECT_EQ(again->AttrMgr()->GetValue(XShareAttr::ZhaoRenYanValue), 2000);
}

// Both factories must reject the id before they touch any table. A desk already marked Moving or
// Sit would stay taken by a monster that does not exist.
TEST_F(XMonsterTest, AnUnknownMonsterIdFailsBeforeTheRoomTablesChange) {
    EXPECT_THROW(XMonsterFactroy::CreateWalkMonster(4242, DESK), std::invalid_argument);
    EXPECT_THROW(XMonsterFactroy::CreateSitMonster(4242, DESK), std::invalid_argument);
    EXPECT_EQ(Characters()->MonsterCount(), 0u);
    EXPECT_EQ(Characters()->GetDeskMonster(DESK), nullptr);
    EXPECT_EQ(DeskState(DESK), XFurnitureDeskState::Null);
}

TEST_F(XMonsterTest, TheGuideMonsterTakesTwoTapsAndLeavesWhenTheTutorialSendsIt) {
    Record(XEvent::CB_MonsterSitDesk);
    Record(XEvent::CB_MonsterLiveDesk);
    std::vector<int> steps;
    // The hook is static and holds a reference to the local vector, so it is cleared at the end of
    // the test, before the vector goes away.
    XGuideMonster::SetNextGuideStepHook([&steps](int group) { steps.push_back(group); });
    XGuideMonster* g = XGuideMonsterFactroy::CreateMonster(XMonsterVoCfgMgr::SP()->GetConfig(10023));
    EXPECT_EQ(XGuideMonster::GuideMonster(), g);
    for (int i = 0; i < 900 && g->CurStateID() != XMonsterSitState::ID; ++i) Frames(1);
    ASSERT_EQ(g->CurStateID(), XMonsterSitState::ID);
    EXPECT_EQ(Count(XEvent::CB_MonsterSitDesk), 1);
    EXPECT_EQ(steps, std::vector<int>{1});
    Frames(1);
    TapWorld(TapPoint(g));
    EXPECT_EQ(g->TouchCount(), 1);
    // Each accepted tap takes a third off the bar whatever the lesson length: 1 to 2/3, then to
    // 1/3.
    EXPECT_NEAR(g->MonsterBehaviour()->HP(), 2.0f / 3.0f, 1e-5f);
    const size_t coins = GM()->SpawnGold()->CoinCount(DESK);
    EXPECT_GT(coins, 0u);
    Seconds(0.2f);
    g->TouchMonster();
    EXPECT_NEAR(g->MonsterBehaviour()->HP(), 1.0f / 3.0f, 1e-5f);
    // The pause is longer than the tenth of a second between taps, so the refusal that follows
    // comes from the tap count and not from the tap clock.
    Seconds(0.2f);
    g->TouchMonster();
    EXPECT_EQ(g->TouchCount(), 2) << "a third tap is ignored";
    Seconds(5.0f);
    EXPECT_EQ(g->CurStateID(), XMonsterSitState::ID) << "it never leaves by itself";

    g->HPTween();
    Seconds(1.0f);
    // The bar drains evenly from 1/3 to nothing in two seconds, so half of it, 1/6, is left after
    // one. The next 1.1 s pass the end, and the monster leaves.
    EXPECT_NEAR(g->MonsterBehaviour()->HP(), 1.0f / 6.0f, 0.02f);
    Seconds(1.1f);
    EXPECT_EQ(g->CurStateID(), XMonsterLiveState::ID);
    // The tutorial is moved on twice, once when the monster sits down and once more by the time it
    // has left.
    EXPECT_EQ(steps, (std::vector<int>{1, 1}));
    EXPECT_EQ(Count(XEvent::CB_MonsterLiveDesk), 1);
    XGuideMonster::SetNextGuideStepHook(nullptr);
}

} // namespace
