/*
 * Checks the random tools from the ground up: a binary heap, picks by share or weight, a normal
 * distribution and the teacher lottery that combines them. The lottery gives every teacher a pass
 * value and draws the one with the smallest. The drawn teacher's value then moves forward by a
 * normally distributed step, so shares hold over time while long repeats stay rare. Fixed seeds
 * make the statistical checks repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "game/userdata/rule/XBinaryHeap.h"
#include "game/userdata/rule/XRandomHelp.h"
#include "game/userdata/rule/XRandomUtil.h"

namespace {
// The heap asks for a three-way result; a negative one puts the first value nearer the top, so the
// smallest leaves first.
struct IntCompare {
    int operator()(int a, int b) const { return a < b ? -1 : (a > b ? 1 : 0); }
};
} // namespace

TEST(XBinaryHeapTest, OrdersGrowsAndFailsOnEmpty) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((XBinaryHeap<int, IntCompare>(-1)), std::out_of_range);
    XBinaryHeap<int, IntCompare> heap;
    EXPECT_THROW(heap.Peek(), std::logic_error);
    EXPECT_THROW(heap.Dequeue(), std::logic_error);
    EXPECT_THROW(heap.Repalce(1), std::logic_error);
    for (int v : {9, 3, 7, 1, 8, 2, 6, 4, 5, 0, 11, 10, 12, 13}) heap.Enqueue(v);
    EXPECT_EQ(heap.Count(), 14);
    // This returns the old top and puts the new value in its place in one step, so the count stays
    // at 14 and 20 has to sink to the end.
    EXPECT_EQ(heap.Repalce(20), 0);
    std::vector<int> out;
    while (heap.Count()) out.push_back(heap.Dequeue());
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20}));
}

// Shares are added up from the last entry: below 0.05 is index 2, below 0.20 index 1 and the rest
// index 0. A number equal to a sum belongs to the next entry, as 30.0 shows for the weights.
TEST(XRandomUtilTest, RarityAndWeightWalksFromTheEnd) {
    const std::vector<double> levels{0.800000011920929, 0.15000000596046448, 0.05000000074505806};
    EXPECT_EQ(XRandomUtil::DoubleToIndex(0.0, levels), 2);
    EXPECT_EQ(XRandomUtil::DoubleToIndex(0.0499, levels), 2);
    EXPECT_EQ(XRandomUtil::DoubleToIndex(0.05001, levels), 1);
    EXPECT_EQ(XRandomUtil::DoubleToIndex(0.1999, levels), 1);
    EXPECT_EQ(XRandomUtil::DoubleToIndex(0.2001, levels), 0);
    EXPECT_EQ(XRandomUtil::DoubleToIndex(0.9999, levels), 0);
    const std::vector<double> tasks{0.550000011920929, 0.25999999046325684, 0.11999999731779099, 0.07000000029802322};
    // The sums from the end are 0.07, 0.19, 0.45 and 1, and each number here lies just below or
    // above one of them.
    EXPECT_EQ(XRandomUtil::DoubleToIndex(0.069, tasks), 3);
    EXPECT_EQ(XRandomUtil::DoubleToIndex(0.18, tasks), 2);
    EXPECT_EQ(XRandomUtil::DoubleToIndex(0.44, tasks), 1);
    EXPECT_EQ(XRandomUtil::DoubleToIndex(0.46, tasks), 0);
    const std::vector<int> w{10, 20, 30};
    EXPECT_EQ(XRandomUtil::WeightToIndex(0.0f, w), 2);
    EXPECT_EQ(XRandomUtil::WeightToIndex(29.9f, w), 2);
    EXPECT_EQ(XRandomUtil::WeightToIndex(30.0f, w), 1);
    EXPECT_EQ(XRandomUtil::WeightToIndex(59.9f, w), 0);
    EXPECT_EQ(XRandomUtil::WeightToIndex(60.0f, w), 0); // past the end falls back to the first
    eng::Random rng(7);
    std::map<int, int> count;
    for (int i = 0; i < 20000; ++i) ++count[XRandomUtil::RandomDoubleToIndex(rng, levels)];
    EXPECT_NEAR(count[2] / 20000.0, 0.05, 0.01);
    EXPECT_NEAR(count[1] / 20000.0, 0.15, 0.015);
}

// Mean 4 with a third of it as spread is what a teacher with a quarter share gets in the lottery
// below.
TEST(XRandomUtilTest, GaussianHasItsMeanAndSpread) {
    eng::Random rng(11);
    double sum = 0, sq = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        double g = XRandomUtil::Gaussian(rng, 4.0f, 4.0f / 3.0f);
        sum += g;
        sq += g * g;
    }
    // The variance is the mean of the squares minus the square of the mean, so no samples have to
    // be stored.
    double mean = sum / n, var = sq / n - mean * mean;
    EXPECT_NEAR(mean, 4.0, 0.05);
    EXPECT_NEAR(std::sqrt(var), 4.0 / 3.0, 0.05);
}

namespace {
// A level's lottery as the game builds it: initial pass values drawn around 1 / share.
struct Level {
    std::vector<std::shared_ptr<XRandomTeacherWeightPo>> pass;
    XRandomHelp help;
    eng::Random rng{12345};
    // The function holds this object's address to reach rng, so a Level must stay where it was
    // built; a copy would still use the first one's generator.
    std::function<float(float)> gaussian = [this](float mean) { return XRandomUtil::Gaussian(rng, mean, mean / 3.0f); };

    explicit Level(const std::vector<int>& weights) {
        float total = 0;
        for (int w : weights) total += float(w);
        std::vector<XRandomTeacherWeightHD> items;
        for (size_t i = 0; i < weights.size(); ++i) {
            float share = float(weights[i]) / total;
            auto po = std::make_shared<XRandomTeacherWeightPo>();
            po->SetTeacherID(int(100 + i));
            // A share of 0.25 gives a mean step of 4 and a share of 0.75 one of 1.33: the rarer
            // the teacher, the further apart its turns.
            po->SetWeight(gaussian(1.0f / share));
            pass.push_back(po);
            // The item shares ownership of the record, so the lottery and the pass list see the
            // same pass value.
            items.emplace_back(po, share);
        }
        help.Init(items);
    }
};
} // namespace

TEST(XRandomHelpTest, SingleTeacherAlwaysComesUp) {
    Level level({5});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(level.help.GetData(level.gaussian), 100);
}

// Weights 1 and 3 should split 8000 draws into about 2000 and 6000. Independent draws could meet
// that ratio too, so the streak limits are what show the steering.
TEST(XRandomHelpTest, WeightsOneAndThreeComeUpOneToThreeWithoutLongStreaks) {
    Level level({1, 3});
    std::map<int, int> count;
    int last = -1, streak = 0, longestRare = 0, longestCommon = 0;
    const int n = 8000;
    for (int i = 0; i < n; ++i) {
        int id = level.help.GetData(level.gaussian);
        ++count[id];
        // The first draw starts a streak of 1, since -1 is no teacher's id.
        streak = id == last ? streak + 1 : 1;
        last = id;
        if (id == 100)
            longestRare = std::max(longestRare, streak);
        else
            longestCommon = std::max(longestCommon, streak);
    }
    EXPECT_NEAR(double(count[101]) / count[100], 3.0, 0.15);
    // Pass values steer the draw: the rare teacher never repeats much, the common one stays
    // near its average run of three.
    EXPECT_LE(longestRare, 3);
    EXPECT_LE(longestCommon, 12);
    // Every draw moved the drawn teacher's pass value forward; the heap top is the smallest.
    const auto& heap = level.help.Items();
    // Only the top is compared with the others, because a heap promises no order among the rest.
    for (int i = 1; i < heap.Count(); ++i) EXPECT_LE(heap.Peek().RandomWeight(), heap.GetIndex(i).RandomWeight());
}
