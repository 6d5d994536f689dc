/*
 * Checks the economy's price, time and chance formulas with fixed inputs, at and next to their
 * limits. The functions are static and keep no state: the current time is passed in, and the
 * speed-up tests feed each returned time into the next call. Where a formula works in single
 * precision, the expected value is computed the same way, so that both sides are cut to the same
 * integer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/userdata/rule/XCalculationFormula.h"

using F = XCalculationFormula;

// Rarity 0 pays 25 per prestige, rarity 1 pays 10 and the higher ones 5. Rarities 0 to 2 reach
// their caps of 50000, 20000 and 10000 at 2000 prestige, so 2001 costs no more than 2000.
TEST(XCalculationFormulaTest, ResearchPriceByRarityWithCap) {
    struct Case {
        int level;
        int64_t prestige, gold;
    } cases[] = {
        {0, 1500, 37500}, {0, 3000, 50000}, {0, 2000, 50000}, {1, 1500, 15000}, {1, 5000, 20000},
        {2, 1500, 7500},  {2, 2001, 10000}, {3, 100, 500},    {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(F::TeacbookMergeGold(c.level, c.prestige), c.gold) << c.level << "/" << c.prestige;
}

TEST(XCalculationFormulaTest, MarketPriceRisesTenPercentOfBasePerPurchase) {
    EXPECT_EQ(F::MarketPrice(0, 1000), 1000);
    EXPECT_EQ(F::MarketPrice(1, 1000), 1100);
    // The rise is taken from the base and not compounded, so this is 1200 and not 1210.
    EXPECT_EQ(F::MarketPrice(2, 1000), 1200);
    // Single precision: 0.1f * 3 + 1 is a hair above 1.3, 3 * 0.1f is not exactly 0.3.
    EXPECT_EQ(F::MarketPrice(3, 1000), static_cast<int32_t>((3.0f * 0.1f + 1.0f) * 1000.0f));
}

TEST(XCalculationFormulaTest, LotteryConversionAndRestLengths) {
    EXPECT_EQ(F::LotteryConvertCount(0), 2);
    EXPECT_EQ(F::LotteryConvertCount(1), 2);
    EXPECT_EQ(F::LotteryConvertCount(2), 3);
    // Each star takes 1200 seconds off 7200, so six stars leave no rest at all.
    EXPECT_EQ(F::TeacherRestTime(0), 7200);
    EXPECT_EQ(F::TeacherRestTime(2), 4800);
    EXPECT_EQ(F::TeacherRestTime(6), 0);
    EXPECT_EQ(F::TeacbookLevelToMaterial(1), 9102);
    EXPECT_EQ(F::TeacbookLevelToMaterial(2), 9103);
    EXPECT_EQ(F::TeacbookLevelToMaterial(3), 9104);
    EXPECT_EQ(F::TeacbookLevelToMaterial(4), 9105);
    // Levels 4 and 5 share a material, and a level outside the known range falls back to that of
    // level 1.
    EXPECT_EQ(F::TeacbookLevelToMaterial(5), 9105);
    EXPECT_EQ(F::TeacbookLevelToMaterial(9), 9102);
}

TEST(XCalculationFormulaTest, WorkTaskRewardFactorAndChance) {
    std::vector<int> threeRare{2, 2, 2};
    // The three teachers add 0.15 together; the true flag then takes a fifth off, 1.15 * 0.8 =
    // 0.92.
    EXPECT_FLOAT_EQ(F::WorkTaskIncomeFactor(threeRare, true), 0.92f);
    EXPECT_FLOAT_EQ(F::WorkTaskIncomeFactor(threeRare, false), 1.15f);
    std::vector<int> none;
    EXPECT_FLOAT_EQ(F::WorkTaskIncomeFactor(none, false), 1.0f);
    std::vector<int> odd{7};
    EXPECT_FLOAT_EQ(F::WorkTaskIncomeFactor(odd, false), 1.0f); // unknown rarity adds nothing
    std::vector<int> stars{2, 3};
    // Five stars in total add 2000 to the base chance of 5000.
    EXPECT_EQ(F::WorkTaskSuccessChance(5000, stars), 7000);
    EXPECT_EQ(F::WorkTaskGoldReward(1.0f, 123456, 0), 0); // no gold whatever the prestige
    // The reward is prestige times the gold figure, 1000 * 20, times the factor, so a zero in
    // either gives nothing.
    EXPECT_EQ(F::WorkTaskGoldReward(1.15f, 1000, 20), static_cast<int32_t>(1.15f * 20000.0f));
    EXPECT_EQ(F::WorkTaskPrestigeReward(0.92f, 100), static_cast<int32_t>(0.92f * 100.0f));
}

// A speed-up moves the start time back instead of shortening the duration, so the time left is
// taskTime + duration - now. Each one halves it, until 7200 seconds or less remain; then the task
// completes and the time is reset to 0.
TEST(XCalculationFormulaTest, EightHourTaskSpeedUps) {
    const int duration = 8 * 3600;
    int64_t start = 1000000;
    auto first = F::WorkTaskSpeedUp(start, duration, start);
    ASSERT_FALSE(first.complete);
    EXPECT_EQ(first.taskTime + duration - start, 14400);
    auto second = F::WorkTaskSpeedUp(first.taskTime, duration, start);
    ASSERT_FALSE(second.complete);
    EXPECT_EQ(second.taskTime + duration - start, 7200);
    auto third = F::WorkTaskSpeedUp(second.taskTime, duration, start);
    EXPECT_TRUE(third.complete);
    EXPECT_EQ(third.taskTime, 0);
    // An odd remainder halves rounding the time left up.
    auto odd = F::WorkTaskSpeedUp(start, 7203, start);
    // With 7203 seconds left the task is just above the 7200 that would complete it, so it is
    // halved: 3601.5 becomes 3602.
    EXPECT_EQ(odd.taskTime + 7203 - start, 3602);
}

// The clock stands still, so only the speed-ups bring the research to its end. The count has to
// match the 24 payments in the command test.
TEST(XCalculationFormulaTest, TwentyFourGoldSpeedUpsEndAResearch) {
    int64_t now = 500000, rd = now;
    int count = 0;
    for (;;) {
        auto r = F::BookRDSpeedUp(rd, now);
        ++count;
        if (r.ended) {
            EXPECT_EQ(r.rdTime, 0);
            break;
        }
        rd = r.rdTime;
        // This bound stops the loop should a change keep the research from ever ending.
        ASSERT_LT(count, 30);
    }
    EXPECT_EQ(count, 24);
}

TEST(XCalculationFormulaTest, VideoCoverAndCertificatePricesAndAdditionalCap) {
    // The 0.1 is the share of the price that may be missing: for 1000, 900 is just enough and 899
    // is not.
    EXPECT_TRUE(F::SufficientVideoGold(900, 1000, 0.1f));
    EXPECT_TRUE(F::SufficientVideoGold(950, 1000, 0.1f));
    EXPECT_FALSE(F::SufficientVideoGold(899, 1000, 0.1f));
    const int64_t prices[] = {2500, 5000, 10000, 20000, 50000};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(F::CertificateGoldPrice(i), prices[i]);
    // There are five prices, for indexes 0 to 4; -1 means there is none to buy at.
    EXPECT_EQ(F::CertificateGoldPrice(5), -1);
    // Time away counts for at most eight hours, so 72000 seconds become 28800.
    EXPECT_EQ(F::AdditionalElapsed(20 * 3600, 0), 28800);
    EXPECT_EQ(F::AdditionalElapsed(100 + 28800, 100), 28800);
    EXPECT_EQ(F::AdditionalElapsed(100 + 3600, 100), 3600);
}

TEST(XCalculationFormulaTest, SchoolLevelJumpsSeveralStepsAndIgnoresIndexZero) {
    std::vector<int64_t> table{999999, 100, 500, 1000, 5000};
    // Entry 0 is skipped, or its 999999 would stop the walk at once. A threshold is reached when
    // prestige equals it, so 1000 gives level 3 and 999 gives level 2.
    EXPECT_EQ(F::SchoolLevelFor(1000, table), 3);
    EXPECT_EQ(F::SchoolLevelFor(999, table), 2);
    EXPECT_EQ(F::SchoolLevelFor(99, table), 0);
    EXPECT_EQ(F::SchoolLevelFor(1 << 30, table), 4);
    // The walk stops at the first threshold above prestige even if a later one is lower.
    std::vector<int64_t> unsorted{0, 100, 5000, 200};
    EXPECT_EQ(F::SchoolLevelFor(300, unsorted), 1);
}
