// Money stops at its maximum instead of wrapping to a debt of 9.2e18, wherever it is added.
#include "UserDataFixture.h"

#include <limits>

#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XSaturate.h"

namespace {
constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
}

class XMoneyOverflowTest : public UserDataFixture {};

// Each clamp is reached by a different path: one large addition, a second full MAX on top of MAX,
// and a prestige that is passed by just 1.
TEST_F(XMoneyOverflowTest, GoldPrestigeAndDeskGoldSaturateAndTheHudHearsTheMaximum) {
    std::vector<std::pair<XEvent, int64_t>> told;
    Listen(XEvent::CB_Gold, told);
    StartData();
    auto* main = XMainDataMgr::MainUD();
    auto* room = XRoomDataMgr::RoomUD();
    main->CalculateGold(MAX - 10);
    // MAX - 10 plus 15000000000 would end 14999999990 past the top, so Gold() stays at MAX; the
    // last event must carry that clamped balance too, not a wrapped sum.
    main->CalculateGold(15000000000);
    EXPECT_EQ(main->Gold(), MAX);
    EXPECT_EQ(told.back().second, MAX);
    main->CalculateGold(MAX);
    EXPECT_EQ(main->Gold(), MAX) << "collecting past the maximum stays there";
    main->CalculatePrestige(MAX);
    main->CalculatePrestige(1);
    EXPECT_EQ(main->Prestige(), MAX);

    // The desk clamps by itself, before collecting: MAX - 1 plus 2 gives MAX. Collecting then adds
    // MAX to a balance already there.
    room->FurnitureAddGold(10101, MAX - 1);
    room->FurnitureAddGold(10101, 2);
    EXPECT_EQ(room->GetFurniturePo(10101)->Gold(), MAX);
    main->CalculateGold(room->FurnitureCollectGold(10101));
    EXPECT_EQ(main->Gold(), MAX);
    // Spending still works from the top.
    main->CalculateGold(-1000);
    EXPECT_EQ(main->Gold(), MAX - 1000);
}

TEST_F(XMoneyOverflowTest, SaturatingArithmeticStopsAtBothEnds) {
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(XSaturate::Add(MAX, 1), MAX);
    EXPECT_EQ(XSaturate::Add(MIN, -1), MIN);
    EXPECT_EQ(XSaturate::Add(40, 2), 42);
    EXPECT_EQ(XSaturate::Sub(63900000000, -MAX), MAX) << "now minus a sit time far in the past";
    // This one fits and must stay exact: -MAX lies one above MIN.
    EXPECT_EQ(XSaturate::Sub(0, MAX), -MAX);
    EXPECT_EQ(XSaturate::Sub(MIN, 1), MIN);
}
