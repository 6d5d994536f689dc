/*
 * Pins the results of the static VLUtility helpers: money and time texts, clamping, list removal,
 * angles and rotation, Gaussian numbers and the locale check. Several tests walk a table of inputs
 * and expected results. The random tests draw from one shared generator that keeps its state
 * between calls, so the fixture resets the singleton registry on both sides of a test. The locale
 * test changes the process environment instead, and puts it back itself.
 */
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SingletonRegistry.h"
#include "framework/utility/VLUtility.h"

namespace {

class VLUtilityTest : public ::testing::Test {
protected:
    void SetUp() override { eng::SingletonRegistry::ResetAll(); }
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }
};

TEST_F(VLUtilityTest, MoneyTextScalesInSinglePrecision) {
    struct Case {
        int64_t money;
        const char* text;
    };
    // Below a million in magnitude the amount is printed whole; from there it is divided and cut
    // to two decimals, so 1234567 gives 1.23M. Floats near 999999999 lie 64 apart, so that amount
    // becomes 1000000000 before the division and reads 1000.00M. The last two rows show the
    // largest text, 999999T.
    for (Case c : {
             Case{0, "0"},
             Case{999, "999"},
             Case{999999, "999999"},
             Case{-999999, "-999999"},
             Case{1000000, "1.00M"},
             Case{1234567, "1.23M"},
             Case{-1500000, "-1.50M"},
             Case{999999999, "1000.00M"},
             Case{2147483647, "2147.48M"},
             Case{999999999999, "1.00T"}, // the first float quotient is already 1000000
             Case{5000000000000, "5.00T"},
             Case{999999999999999, "1000.00T"},
             Case{999999999999999999, "999999T"},
             Case{INT64_MAX, "999999T"},
         }) {
        EXPECT_EQ(VLUtility::MoneyToString(c.money), c.text) << c.money;
    }
    EXPECT_EQ(VLUtility::MoneyToString(int32_t{1234567}), "1.23M"); // 32-bit amounts too
}

TEST_F(VLUtilityTest, TimeText) {
    struct Case {
        int64_t time;
        bool isHour;
        const char* text;
    };
    // 3700 s is 1 h, 1 min and 40 s. Without the hour field the minutes are still those within the
    // hour, so the text is 01:40 and not 61:40.
    for (Case c : {
             Case{3700, false, "01:40"}, Case{3700, true, "01:01:40"}, Case{90000, true, "01:00:00"}, // hours modulo 24
             Case{90000, false, "00:00"}, // hours dropped entirely
             Case{59, false, "00:59"}, Case{86399, true, "23:59:59"}, Case{0, true, "00:00:00"},
             Case{600, false, "10:00"}, Case{-5, false, "00:00"}, // a countdown past its end
         }) {
        EXPECT_EQ(VLUtility::TimeToString(c.time, c.isHour), c.text) << c.time << (c.isHour ? " h" : "");
    }
}

TEST_F(VLUtilityTest, RangeValueTestsMinFirst) {
    EXPECT_EQ(VLUtility::RangeValue(0.0f, 1.0f, 2.0f), 1.0f);
    // The limits are crossed here: 0.5 is below the minimum 1 and also above the maximum 0.
    // Getting 1 shows that the minimum is compared first; the other order would return 0.
    EXPECT_EQ(VLUtility::RangeValue(1.0f, 0.0f, 0.5f), 1.0f);
    EXPECT_EQ(VLUtility::RangeValue(0.0f, 1.0f, -1.0f), 0.0f);
    EXPECT_EQ(VLUtility::RangeValue(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(VLUtility::RangeValue(1, 10, 11), 10);
    // The upper limit does not fit in 32 bits, so this call also needs the 64-bit form of the
    // helper.
    EXPECT_EQ(VLUtility::RangeValue(int64_t{0}, int64_t{5000000000}, int64_t{-3}), 0);
}

TEST_F(VLUtilityTest, RemoveListMovesTheLastElementIntoTheGap) {
    struct Case {
        int32_t index;
        std::vector<std::string> after;
    };
    // The order of the list is not kept: removing index 0 from a, b, c puts c in front and gives
    // c, b. An index of -1 or 3 is outside the list and must leave it as it was.
    for (const Case& c : {Case{0, {"c", "b"}}, Case{1, {"a", "c"}}, Case{2, {"a", "b"}}, Case{-1, {"a", "b", "c"}},
                          Case{3, {"a", "b", "c"}}}) {
        std::vector<std::string> list{"a", "b", "c"};
        VLUtility::RemoveList(c.index, list);
        EXPECT_EQ(list, c.after) << c.index;
    }
    // With a single element the gap and the last element are the same slot, and the list must
    // still end up empty.
    std::vector<int> one{7};
    VLUtility::RemoveList(0, one);
    EXPECT_TRUE(one.empty());
}

TEST_F(VLUtilityTest, AngleIsUnsignedDegreesAroundTheCentre) {
    const eng::Vec2 cen{1.0f, 1.0f};
    // Seen from the centre (1, 1) the two points lie at (2, 0) and (0, 3), a right angle. The next
    // check swaps them and expects the same value, so the sign of the turn is lost.
    EXPECT_NEAR(VLUtility::Angle(cen, {3.0f, 1.0f}, {1.0f, 4.0f}), 90.0f, 1e-4f);
    EXPECT_NEAR(VLUtility::Angle(cen, {1.0f, 4.0f}, {3.0f, 1.0f}), 90.0f, 1e-4f);
    // The directions are (1, 1) and (0, -1); their cosine is -1/√2, hence 135 degrees.
    EXPECT_NEAR(VLUtility::Angle(cen, {2.0f, 2.0f}, {1.0f, 0.0f}), 135.0f, 1e-3f);
    EXPECT_NEAR(VLUtility::Angle(cen, {2.0f, 1.0f}, {0.0f, 1.0f}), 180.0f, 1e-4f);
    EXPECT_NEAR(VLUtility::Angle(cen, {2.0f, 2.0f}, {5.0f, 5.0f}), 0.0f, 1e-2f);
    EXPECT_EQ(VLUtility::Angle(cen, cen, {5.0f, 5.0f}), 0.0f); // no direction to measure from
}

TEST_F(VLUtilityTest, RotateSelfTurnsCounterClockwiseInPlace) {
    struct Case {
        eng::Vec2 from;
        float radians;
        eng::Vec2 to;
    };
    const float half = 1.57079632679f;
    // A quarter turn takes (1, 0) to (0, 1), and a negative angle turns the other way. The results
    // are compared with a tolerance because the float value of half pi is not exact.
    for (Case c : {Case{{1, 0}, half, {0, 1}}, Case{{0, 1}, half, {-1, 0}}, Case{{1, 0}, -half, {0, -1}},
                   Case{{2, 1}, 2 * half, {-2, -1}}, Case{{0.6f, 0.8f}, 0.0f, {0.6f, 0.8f}}}) {
        eng::Vec2 v = c.from;
        VLUtility::RotateSelf(c.radians, v);
        EXPECT_NEAR(v.x, c.to.x, 1e-5f);
        EXPECT_NEAR(v.y, c.to.y, 1e-5f);
    }
}

TEST_F(VLUtilityTest, GaussianUsesThePolarMethodOnTheSharedGenerator) {
    VLUtility::SharedRandom().InitState(12345);
    // A second generator with the same seed repeats the draws, so the expected numbers can be
    // worked out here step by step.
    eng::Random replay(12345);
    for (int i = 0; i < 200; ++i) {
        float u, s;
        // Points outside the unit circle are drawn again, and so is s == 0, which would put zero
        // into the logarithm and the division. The draw for u must come before the one for v, or
        // the two sequences part.
        do {
            u = 2.0f * replay.Value() - 1.0f;
            float v = 2.0f * replay.Value() - 1.0f;
            s = u * u + v * v;
        } while (s >= 1.0f || s == 0.0f);
        float expected = u * std::sqrt(-2.0f * std::log(s) / s);
        if (i % 2 == 0) {
            ASSERT_EQ(VLUtility::RandomGaussian(), expected) << i;
        } else {
            // The arguments are mean and deviation: the standard value is multiplied by 2 first
            // and then moved by 10. The comparison is exact, so the order of the float operations
            // counts.
            ASSERT_EQ(VLUtility::RandomGaussian(10.0f, 2.0f), expected * 2.0f + 10.0f) << i;
        }
    }
    // Equal states mean that both sides used the same number of draws, rejected pairs included.
    EXPECT_EQ(VLUtility::SharedRandom().GetState(), replay.GetState());

    // And it is a standard normal.
    double sum = 0, squares = 0;
    // With 20000 samples the mean has a standard error of about 0.007, so 0.05 leaves roughly
    // seven times that. The sequence goes on from the fixed seed above, so the outcome is the same
    // on each run.
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        double g = VLUtility::RandomGaussian();
        sum += g;
        squares += g * g;
    }
    double mean = sum / n;
    EXPECT_NEAR(mean, 0.0, 0.05);
    EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 1.0, 0.05);
}

TEST_F(VLUtilityTest, SharedGeneratorStartsFreshAfterAReset) {
    VLUtility::SharedRandom().InitState(1);
    // The state is held by value, so it can still be compared after the reset.
    eng::Random::State seeded = VLUtility::SharedRandom().GetState();
    eng::SingletonRegistry::ResetAll();
    // Reseeded from the OS source: the chance of landing on seed 1 again is 2^-32.
    EXPECT_NE(VLUtility::SharedRandom().GetState(), seeded);
}

TEST_F(VLUtilityTest, IsChineseFollowsTheLocaleVariables) {
    // The text is copied because a later setenv may invalidate the pointer from getenv. The
    // optional keeps an unset variable apart from one set to an empty text.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    auto all = saved("LC_ALL"), messages = saved("LC_MESSAGES"), lang = saved("LANG");
    // Both variables outrank LANG, so they have to go before LANG alone can decide.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_TRUE(VLUtility::IsChinese());
    setenv("LC_MESSAGES", "en_GB.UTF-8", 1); // the more specific variable wins
    EXPECT_FALSE(VLUtility::IsChinese());
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_FALSE(VLUtility::IsChinese()); // Traditional Chinese is not among them
    setenv("LC_ALL", "zh_SG.UTF-8", 1);
    EXPECT_TRUE(VLUtility::IsChinese());
    // Starts with z but is not zh, so a match on the first letter alone would fail here.
    setenv("LC_ALL", "zu_ZA.UTF-8", 1);
    EXPECT_FALSE(VLUtility::IsChinese());
    // The checks above are EXPECTs, which carry on after a failure, so the variables are restored
    // even when one of them fails.
    restore("LC_ALL", all);
    restore("LC_MESSAGES", messages);
    restore("LANG", lang);
}

} // namespace
