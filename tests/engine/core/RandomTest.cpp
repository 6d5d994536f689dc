/*
 * Checks that the generator can be replayed from a saved state, keeps its ranges and never sticks
 * at zero. Fixed seeds make these runs repeatable, except for the crypto seeds.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, SavedStateReplaysTheSameSequence) {
    eng::Random a(12345);
    for (int i = 0; i < 10; ++i) a.NextUInt();
    eng::Random::State saved = a.GetState();
    std::vector<uint32_t> first;
    for (int i = 0; i < 20; ++i) first.push_back(a.NextUInt());
    // Seeded differently on purpose: a match can then come only from the restored state.
    eng::Random b(999);
    b.SetState(saved);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(b.NextUInt(), first[static_cast<size_t>(i)]);
    eng::Random c(12345), d(12346);
    EXPECT_NE(c.NextUInt(), d.NextUInt());
}

TEST(RandomTest, RangesStayInBounds) {
    eng::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        seen.insert(v);
        float f = r.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // The upper bound is exclusive, so all of 3 to 7 must turn up. An empty or reversed range
    // gives back its first argument.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomTest, AllZeroStateIsReplacedNotStuck) {
    eng::Random r;
    r.SetState({0, 0, 0, 0});
    EXPECT_NE(r.GetState(), (eng::Random::State{0, 0, 0, 0}));
    uint32_t a = r.NextUInt(), b = r.NextUInt();
    // One zero is a legal draw, so only two in a row count as stuck.
    EXPECT_FALSE(a == 0 && b == 0);
}

TEST(RandomTest, CryptoSeedsDiffer) {
    std::set<int32_t> seeds;
    for (int i = 0; i < 8; ++i) seeds.insert(eng::Random::CryptoSeed());
    EXPECT_GT(seeds.size(), 6u);
}

} // namespace
