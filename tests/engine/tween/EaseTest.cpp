#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int e = 0; e <= static_cast<int>(eng::Ease::InOutBounce); ++e) {
        auto ease = static_cast<eng::Ease>(e);
        EXPECT_FLOAT_EQ(eng::EaseEvaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(eng::EaseEvaluate(ease, 1.0f), 1.0f) << e;
        // Continuous near the ends: no jump at the first or last step.
        EXPECT_NEAR(eng::EaseEvaluate(ease, 0.999f), 1.0f, 0.05f) << e;
        EXPECT_NEAR(eng::EaseEvaluate(ease, 0.001f), 0.0f, 0.05f) << e;
    }
}

TEST(EaseTest, OutBackOvershootsAndInBackUndershoots) {
    float maxOut = 0.0f;
    float minIn = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.0f;
        maxOut = std::max(maxOut, eng::EaseEvaluate(eng::Ease::OutBack, t));
        minIn = std::min(minIn, eng::EaseEvaluate(eng::Ease::InBack, t));
    }
    EXPECT_NEAR(maxOut, 1.1, 0.01); // the classic 10 % overshoot of s = 1.70158
    EXPECT_LT(minIn, -0.09f);
    // Monotone eases stay inside 0..1.
    for (int i = 0; i <= 100; ++i) {
        float v = eng::EaseEvaluate(eng::Ease::InOutCubic, i / 100.0f);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    EXPECT_FLOAT_EQ(eng::EaseEvaluate(eng::Ease::InOutQuad, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(eng::EaseEvaluate(eng::Ease::OutBounce, 1.0f / 2.75f), 1.0f);
}

TEST(EaseTest, NamesParse) {
    eng::Ease e;
    ASSERT_TRUE(eng::EaseFromName("outback", e));
    EXPECT_EQ(e, eng::Ease::OutBack);
    EXPECT_FALSE(eng::EaseFromName("wobble", e));
}

TEST(AnimationCurveTest, PassesThroughItsKeysAndFollowsTangents) {
    eng::AnimationCurve curve({{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, -1.0f, 0.0f}});
    for (const auto& k : curve.Keys()) EXPECT_FLOAT_EQ(curve.Evaluate(k.time), k.value) << k.time;
    // Leaving the first key with slope 4: just after it the curve rises about 4 per unit.
    EXPECT_NEAR(curve.Evaluate(0.001f) / 0.001f, 4.0f, 0.05f);
    // Clamped outside the keys.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 1.0f);
    // A linear curve is a straight line.
    auto line = eng::AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3.0f);
    // Keys added out of order are kept sorted and still hit.
    eng::AnimationCurve c;
    c.AddKey(1.0f, 5.0f);
    c.AddKey(0.0f, 1.0f);
    c.AddKey(0.3f, -2.0f);
    c.SmoothTangents();
    EXPECT_FLOAT_EQ(c.Evaluate(0.3f), -2.0f);
    EXPECT_FLOAT_EQ(c.Keys().front().time, 0.0f);
}

} // namespace
