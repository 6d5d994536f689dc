/*
 * Checks the gold arithmetic of a lesson as plain static functions, without managers or saved
 * data. A base amount is built first, then paid in full for the lesson or in part for a tap, where
 * the tap's result decides how many seconds it is worth. Further cases cover the critical draw,
 * the reward for time away and the token draw. Buffs and chances are given in ten-thousandths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/userdata/rule/XCalculateMonsterGold.h"

using G = XCalculateMonsterGold;
using R = XAttackResult;

TEST(XCalculateMonsterGoldTest, PlainMonsterPaysHundredAndFortyEightPerTap) {
    G::Base b;
    b.gold = 100;
    double base = G::BaseGold(b);
    EXPECT_EQ(G::TimeGold(base, G::TimeBuff(0, 0)), 100);
    int64_t tapTime = G::TapTime(R::Attack_Normal, 0);
    EXPECT_EQ(tapTime, 300);
    int64_t remaining = 500;
    // TapTime knows nothing of the lesson, so the caller has to cap it at the time left.
    int64_t t = std::min(remaining, tapTime);
    // A tap pays 1.6 times its share of the lesson: 100 * 1.6 * 300 / 1000 = 48.
    EXPECT_EQ(G::TouchGold(base, G::TouchBuff(0, 0), t, 1000), 48);
    EXPECT_EQ(remaining - t, 200);
    // A tap with 100 s left pays for 100 s only.
    EXPECT_EQ(G::TouchGold(base, 0.0f, std::min<int64_t>(100, tapTime), 1000), 16);
}

// The second argument adds 300 seconds when it is 1, whatever the result: 3000 becomes 3300 and
// 300 becomes 600.
TEST(XCalculateMonsterGoldTest, TapTimeByLevelAndEducation) {
    EXPECT_EQ(G::TapTime(R::Attack_CritLvD, 1), 3300);
    EXPECT_EQ(G::TapTime(R::Attack_CritLvD, 0), 3000);
    EXPECT_EQ(G::TapTime(R::Attack_CritLvA, 0), 600);
    EXPECT_EQ(G::TapTime(R::Attack_CritLvB, 1), 1200);
    EXPECT_EQ(G::TapTime(R::Attack_CritLvC, 0), 1500);
    EXPECT_EQ(G::TapTime(R::Attack_Normal, 1), 600);
}

TEST(XCalculateMonsterGoldTest, BaseGoldWithTokensAndAddOns) {
    G::Base b{2, 1000, 50, 7, 3};
    // The 2 raises the factor to 1.1 and the last two fields are simply added: 1100 + 50 + 10 =
    // 1160.
    EXPECT_DOUBLE_EQ(G::BaseGold(b), 1.1f * 1000.0f + 50.0f + 10.0f);
    EXPECT_EQ(G::TimeGold(G::BaseGold(b), G::TimeBuff(5000, 0)), static_cast<int64_t>(double(1160.0f) * 1.5));
    // The parts are summed first, and a negative total counts as 0, so a buff can't cut the gold.
    EXPECT_FLOAT_EQ(G::TimeBuff(-3000, 1000), 0.0f);
    EXPECT_FLOAT_EQ(G::TouchBuff(2000, 500), 0.25f);
    EXPECT_EQ(G::TouchGold(1000.0, 0.0f, 100, 0), 0); // a zero-length lesson pays nothing instead of dividing by zero
}

// A level is hit when the draw is at or below the running sum. Rates 100, 200, 300, 400 give the
// limits 100, 300, 600 and 1000.
TEST(XCalculateMonsterGoldTest, CriticalLevelsByRunningSum) {
    struct Case {
        std::array<int32_t, 4> rates;
        int32_t r;
        R expect;
    } cases[] = {
        {{0, 0, 0, 0}, 0, R::Attack_CritLvA}, // a draw of 0 meets an empty sum
        {{0, 0, 0, 0}, 1, R::Attack_Normal},
        {{100, 200, 300, 400}, 100, R::Attack_CritLvA},
        {{100, 200, 300, 400}, 101, R::Attack_CritLvB},
        {{100, 200, 300, 400}, 600, R::Attack_CritLvC},
        {{100, 200, 300, 400}, 1000, R::Attack_CritLvD},
        {{100, 200, 300, 400}, 1001, R::Attack_Normal},
        {{-500, 0, 0, 100}, 50, R::Attack_CritLvD}, // negative rates count as 0
        {{2500, 2500, 2500, 2500}, 9999, R::Attack_CritLvD},
    };
    for (const Case& c : cases) EXPECT_EQ(G::TouchJudge(c.rates, c.r), c.expect) << c.r;
    // The first two rates already add up to 10000, so no draw in the range can be normal.
    for (int32_t r = 0; r < 10000; r += 37) EXPECT_NE(G::TouchJudge({5000, 5000, 0, 0}, r), R::Attack_Normal);
}

TEST(XCalculateMonsterGoldTest, AdditionalRewardAndDoubling) {
    int64_t reward = G::AdditionalGold(0, 0, 28800);
    EXPECT_EQ(reward, 96000); // 600 / 180 * 28800
    EXPECT_EQ(G::AdditionalGold(0, 0, 0), 0);
    // The 300 joins the fixed 600, and a tenth of the 1000 is added: 1000 gold per 180 seconds.
    EXPECT_EQ(G::AdditionalGold(1000, 300, 180), static_cast<int64_t>((1000.0f * 0.1f + 900.0f) / 180.0f * 180.0f));
}

// Here a draw must be strictly below the running sum, unlike the critical draw. Weights 2000 and
// 3000 cover 0 to 4999; the rest yields -1, meaning no token.
TEST(XCalculateMonsterGoldTest, TokenWeightsLeaveNoDropRemainder) {
    std::vector<int32_t> w{2000, 3000};
    EXPECT_EQ(G::TokenPick(w, 0), 0);
    EXPECT_EQ(G::TokenPick(w, 1999), 0);
    EXPECT_EQ(G::TokenPick(w, 2000), 1);
    EXPECT_EQ(G::TokenPick(w, 4999), 1);
    EXPECT_EQ(G::TokenPick(w, 5000), -1);
    EXPECT_EQ(G::TokenPick(w, 9999), -1);
    std::vector<int32_t> w2{1000, 500};
    EXPECT_EQ(G::TokenPick(w2, 999), 0);
    EXPECT_EQ(G::TokenPick(w2, 1000), 1);
    EXPECT_EQ(G::TokenPick(w2, 1499), 1);
    EXPECT_EQ(G::TokenPick(w2, 1500), -1);
    EXPECT_EQ(G::TokenPick({}, 0), -1);
}
