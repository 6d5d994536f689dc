// Monster arrival in the real room: the first wait of 0.1 s and the later ones of 0.2-5 s, six
// free desks reserved at once and filled in random order, renovation keeping queued desks, and
// a draw from empty pools.
#include "game/room/monster/MonsterFixture.h"

#include <algorithm>
#include <vector>

namespace {

// Arrivals are held back here by default, so each test decides itself when Spawn reserves desks
// and when Resume starts the waits.
class XSpawnMonsterTest : public MonsterFixture {
protected:
    // Desks 10102-10106 join the first-run room's desk 10101.
    void PlaceDesks(int32_t lastType = 10106) {
        // A desk's id is its type times 1000 plus 1, for example 10102001. A failed ASSERT leaves
        // this helper only, not the calling test.
        for (int32_t type = 10102; type <= lastType; ++type) ASSERT_NE(PlaceDesk(type * 1000 + 1), nullptr) << type;
    }
    // Keeps the order of Monsters(), so the result can be compared with the order of the queue.
    std::vector<int32_t> CreatedDesks() const {
        std::vector<int32_t> desks;
        for (const auto& m : Characters()->Monsters()) desks.push_back(m->ClassroomDeskType());
        return desks;
    }
};

class XSpawnMonsterStartTest : public XSpawnMonsterTest {
protected:
    // Set in the constructor because gtest runs SetUp after it, and the room starts with the
    // flag's value at that point.
    XSpawnMonsterStartTest() { m_StopArrivals = false; }
};

TEST_F(XSpawnMonsterStartTest, TheFirstMonsterComesATenthOfASecondAfterTheRoomStartsLaterOnesWaitLonger) {
    XSpawnMonster* spawner = Spawner();
    ASSERT_FALSE(spawner->IsPaused()) << "the room's normal mode resumes arrivals";
    EXPECT_TRUE(spawner->IsInit());
    EXPECT_FLOAT_EQ(spawner->SpawnTime(), XSpawnMonster::FIRST_SPAWN_TIME);
    ASSERT_EQ(spawner->Queue().size(), 1u);
    EXPECT_EQ(DeskState(DESK), XFurnitureDeskState::Create);
    // Part of the wait may have passed while the room started, so the count begins at the
    // spawner's own time.
    float waited = spawner->Time();
    int frames = 0;
    // The limit of 60 frames ends the loop when nobody comes; the assertion after it then reports
    // the failure.
    while (Characters()->MonsterCount() == 0 && frames < 60) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(Characters()->MonsterCount(), 1u);
    waited += static_cast<float>(frames) * DT;
    EXPECT_GT(waited, 0.1f - 1e-4f);
    EXPECT_LE(waited, 0.1f + DT + 1e-4f) << "arrives in the frame the wait is exceeded";
    EXPECT_EQ(DeskState(DESK), XFurnitureDeskState::Moving);
    EXPECT_EQ(Characters()->Monsters()[0]->ClassroomDeskType(), DESK);

    // Every later wait is drawn from 0.2-5 s.
    PlaceDesks();
    // Desk 10101 already has its monster, so only the five new desks are reserved.
    spawner->Spawn();
    ASSERT_EQ(spawner->Queue().size(), 5u);
    float minWait = 10.0f, maxWait = 0.0f;
    // 2400 frames are 40 s, while five waits of at most 5 s need 25 s.
    for (int i = 0; i < 60 * 40 && Characters()->MonsterCount() < 6; ++i) {
        // Sampled only while a desk is queued, so each value is a wait that a monster really has
        // ahead. A return of the first 0.1 s wait would pull minWait below 0.2.
        if (!spawner->Queue().empty()) {
            minWait = std::min(minWait, spawner->SpawnTime());
            maxWait = std::max(maxWait, spawner->SpawnTime());
        }
        Frames(1);
    }
    EXPECT_EQ(Characters()->MonsterCount(), 6u);
    EXPECT_GE(minWait, XSpawnMonster::MIN_SPAWN_TIME);
    EXPECT_LE(maxWait, XSpawnMonster::MAX_SPAWN_TIME);
}

TEST_F(XSpawnMonsterTest, SixFreeDesksAreReservedByOneSpawnAndFilledInRandomOrder) {
    PlaceDesks();
    for (int32_t type = 10101; type <= 10106; ++type) ASSERT_EQ(DeskState(type), XFurnitureDeskState::Null) << type;
    XSpawnMonster* spawner = Spawner();
    // Of the 720 orders of six desks one is the sorted order, which would fail the check below;
    // the seed keeps the result the same on every run.
    spawner->RandomOf().InitState(7);
    spawner->Spawn();
    // A copy, since each arrival takes its desk off the spawner's queue.
    std::vector<int32_t> queued(spawner->Queue().begin(), spawner->Queue().end());
    for (int32_t type = 10101; type <= 10106; ++type) EXPECT_EQ(DeskState(type), XFurnitureDeskState::Create) << type;
    std::vector<int32_t> sorted = queued;
    std::sort(sorted.begin(), sorted.end());
    // Equal to the full list after sorting: each desk is queued once and none is missing.
    EXPECT_EQ(sorted, (std::vector<int32_t>{10101, 10102, 10103, 10104, 10105, 10106}));
    EXPECT_NE(queued, sorted) << "the desks are queued in random order";
    spawner->Spawn();
    EXPECT_EQ(spawner->Queue().size(), 6u) << "no free desk: nothing changes";

    spawner->Resume();
    std::vector<int32_t> seen;
    for (int i = 0; i < 60 * 40 && Characters()->MonsterCount() < 6; ++i) {
        Frames(1);
        // One at a time.
        EXPECT_LE(Characters()->MonsterCount(), seen.size() + 1);
        seen = CreatedDesks();
    }
    // Monsters came in exactly the queued order, so the queue is worked off from the front.
    EXPECT_EQ(seen, queued);
    for (int32_t type = 10101; type <= 10106; ++type) {
        EXPECT_NE(DeskState(type), XFurnitureDeskState::Create) << type;
        EXPECT_NE(Characters()->GetDeskMonster(type), nullptr) << type;
    }
}

TEST_F(XSpawnMonsterTest, RenovationKeepsQueuedDesksAndLeavingItContinuesTheWait) {
    // Leaves type 10106 unplaced, so that it can be bought during the renovation.
    PlaceDesks(10105);
    XSpawnMonster* spawner = Spawner();
    spawner->Spawn();
    spawner->Resume();
    ASSERT_EQ(spawner->Queue().size(), 5u);
    Frames(3); // 0.05 s: less than any later wait
    ASSERT_EQ(Characters()->MonsterCount(), 0u);
    const float wait = spawner->SpawnTime();

    Send(XEvent::Room_EnterRenovate);
    Frames(2);
    EXPECT_TRUE(spawner->IsPaused());
    const float time = spawner->Time();
    // Longer than the longest wait of 5 s, so a spawner that still counted would have sent
    // somebody.
    Seconds(6.0f);
    EXPECT_EQ(Characters()->MonsterCount(), 0u);
    EXPECT_FLOAT_EQ(spawner->Time(), time);
    EXPECT_EQ(spawner->Queue().size(), 5u);
    for (int32_t type = 10101; type <= 10105; ++type) EXPECT_EQ(DeskState(type), XFurnitureDeskState::Create) << type;
    ASSERT_NE(PlaceDesk(10106001), nullptr); // a desk bought meanwhile

    Send(XEvent::Room_ExiteRenovate);
    Frames(1);
    EXPECT_FALSE(spawner->IsPaused());
    // Leaving the renovation looks for free desks again: the five kept ones plus the new one.
    EXPECT_EQ(spawner->Queue().size(), 6u);
    EXPECT_EQ(spawner->Queue().back(), 10106) << "the new desk queues behind the waiting ones";
    EXPECT_EQ(DeskState(10106), XFurnitureDeskState::Create);
    EXPECT_FLOAT_EQ(spawner->SpawnTime(), wait) << "the wait goes on where it stopped";
    EXPECT_GE(spawner->Time(), time);
    // One frame ran since the event; a wait that restarted or had counted the 6 s would fall
    // outside these bounds.
    EXPECT_LT(spawner->Time(), time + 2 * DT + 1e-4f);

    // Clearing frees every queued desk.
    spawner->Pause();
    // Desks go back from Create to Null; one left in Create would count as taken and no later
    // Spawn would queue it.
    spawner->Clear();
    EXPECT_TRUE(spawner->Queue().empty());
    for (int32_t type = 10101; type <= 10106; ++type) EXPECT_EQ(DeskState(type), XFurnitureDeskState::Null) << type;
}

TEST_F(XSpawnMonsterTest, WithEmptyPoolsTheDeskStaysReservedUntilSomebodyMayCome) {
    // An explicit empty list empties the pools whatever the filters would let through.
    XMonsterRandom::SP()->Refresh(std::vector<const XMonsterVo*>{});
    ASSERT_EQ(XMonsterRandom::SP()->MonsterID(), -1);
    XSpawnMonster* spawner = Spawner();
    spawner->Spawn();
    spawner->Resume();
    // Past the longest wait, so at least one draw has returned -1 by now, and the desk must
    // survive it.
    Seconds(6.0f);
    EXPECT_EQ(Characters()->MonsterCount(), 0u);
    EXPECT_EQ(spawner->Queue().size(), 1u);
    EXPECT_EQ(DeskState(DESK), XFurnitureDeskState::Create);
    XMonsterRandom::SP()->Refresh(); // the pools fill again
    // Again more than one full wait, enough for a retry with filled pools. Only one desk exists,
    // so exactly one monster comes.
    Seconds(6.0f);
    EXPECT_EQ(Characters()->MonsterCount(), 1u);
}

} // namespace
