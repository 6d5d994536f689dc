// Flight curves: the cubic Bezier itself, the crossings of a screen edge with a circle, and the
// rules that limit the start's bend by the screen edges (checked over many seeded draws).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "framework/utility/VLUtility.h"
#include "game/room/gold/CubicBezierCurve.h"
#include "game/room/gold/XGoldTrackUtil.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using Segment = XGoldTrackUtil::LineSegment;

void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST(CubicBezierCurveTest, PassesItsEndsAndWeighsTheControlPoints) {
    CubicBezierCurve c({0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0});
    EXPECT_EQ(c.GetPoint(0.0f), Vec3(0, 0, 0));
    EXPECT_EQ(c.GetPoint(1.0f), Vec3(3, 0, 0));
    const Vec3 mid = c.GetPoint(0.5f); // (P0 + 3 P1 + 3 P2 + P3) / 8
    EXPECT_FLOAT_EQ(mid.x, 1.5f);
    EXPECT_FLOAT_EQ(mid.y, 2.25f);
    c.UpdateControlPoint({1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1});
    EXPECT_EQ(c.GetPoint(0.3f), Vec3(1, 1, 1));
}

TEST(XGoldTrackUtilTest, CircleAndLineCrossings) {
    struct Case {
        const char* name;
        Segment line;
        Vec2 centre;
        float radius;
        int count;
        Vec2 p0, p1;
    };
    const float r3 = std::sqrt(3.0f);
    const Case cases[] = {
        {"vertical, two points, + root first", {{1, -5}, {1, 5}}, {0, 0}, 2.0f, 2, {1, r3}, {1, -r3}},
        {"vertical tangent", {{2, 7}, {2, -7}}, {0, 0}, 2.0f, 1, {2, 0}, {}},
        {"vertical miss", {{3, 0}, {3, 1}}, {0, 0}, 2.0f, 0, {}, {}},
        {"horizontal tangent", {{-4, 1}, {4, 1}}, {0, 0}, 1.0f, 1, {0, 1}, {}},
        {"horizontal miss", {{-4, 3}, {4, 3}}, {0, 0}, 1.0f, 0, {}, {}},
        {"diagonal through an offset centre", {{0, 0}, {1, 1}}, {1, 1}, std::sqrt(2.0f), 2, {2, 2}, {0, 0}},
        // The line counts beyond its end points: crossings far outside the segment still show.
        {"short segment, long line", {{-0.1f, 5}, {0.1f, 5}}, {3, 5}, 1.0f, 2, {4, 5}, {2, 5}},
    };
    for (const Case& c : cases) {
        const auto hit = XGoldTrackUtil::getInsertPointBetweenCircleAndLine(c.line, c.centre, c.radius);
        ASSERT_EQ(hit.count, c.count) << c.name;
        if (c.count >= 1) ExpectNear(hit.points[0], c.p0, c.name);
        if (c.count == 2) ExpectNear(hit.points[1], c.p1, c.name);
    }
    const Segment s{{1, 2}, {3, -1}};
    EXPECT_FLOAT_EQ(s.SubX(), -2.0f);
    EXPECT_FLOAT_EQ(s.SubY(), 3.0f);
    EXPECT_TRUE(s.IsInside({1, 2}));
    EXPECT_TRUE(s.IsInside({2, 0}));
    EXPECT_FALSE(s.IsInside({3.01f, 0}));
    EXPECT_FALSE(s.IsInside({2, -1.01f}));
}

class XGoldTrackUtilCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Screen::SetSize(640, 1136); // edges at x = +-3.2, y = +-5.68
        XGoldTrackUtil::InitBoundary(120.0f);
    }
    void TearDown() override { XGoldTrackUtil::InitBoundary(120.0f); }

    struct Bends {
        float maxBend = 0.0f;
        bool allWithin = true;
    };
    // Runs the curve for many seeds; the start bend is the angle at S between C1 and E, and
    // limitFor gives the largest bend the rules allow for that draw's radius |C1 - S|.
    template <typename Limit> Bends Sample(Vec2 s, Vec2 e, Limit limitFor) {
        Bends out;
        for (int seed = 1; seed <= 400; ++seed) {
            VLUtility::SharedRandom().InitState(seed);
            CubicBezierCurve curve;
            XGoldTrackUtil::CalculateCubicBezierCurve(s, e, curve);
            EXPECT_EQ(curve.P0(), Vec3(s));
            EXPECT_EQ(curve.P3(), Vec3(e));
            const Vec2 c1 = curve.P1().XY();
            const float radius = Vec2::Distance(c1, s);
            const float d = Vec2::Distance(s, e);
            EXPECT_GE(radius, 1.0f - 1e-4f);
            EXPECT_LE(radius, 1.0f + d / 2.0f + 1e-4f);
            EXPECT_LE(Vec2::Distance(curve.P2().XY(), e), d / 2.0f + 1e-4f);
            const float bend = VLUtility::Angle(s, c1, e);
            out.maxBend = std::max(out.maxBend, bend);
            if (bend > limitFor(radius) + 0.05f) out.allWithin = false;
        }
        return out;
    }
};

TEST_F(XGoldTrackUtilCurveTest, AwayFromTheEdgesTheStartBendsUpTo120Degrees) {
    // A short hop in the middle of the screen: the start circle (radius <= 1.5) reaches no edge.
    const Bends b = Sample({0, 0}, {0, 1}, [](float) { return 120.0f; });
    EXPECT_TRUE(b.allWithin);
    EXPECT_GT(b.maxBend, 110.0f) << "the full 120 degrees are used";
}

TEST_F(XGoldTrackUtilCurveTest, ACrossingOutsideTheEdgeIsIgnored) {
    // Start near the top-left corner, end straight below it: the end comes from above, so the
    // start looks at the left edge first. The circle crosses the left edge's line above the
    // screen (ignored) and on the screen (used): the limit is the angle to the lower crossing,
    // 10-45 degrees. Taking the upper crossing instead would allow up to 120.
    const Vec2 s{-2.5f, 5.5f};
    const Bends b = Sample(s, {-2.5f, 0.0f}, [](float radius) {
        const float dx = 0.7f; // from S to the left edge
        return std::atan2(dx, std::sqrt(radius * radius - dx * dx)) * eng::RAD2DEG;
    });
    EXPECT_TRUE(b.allWithin);
    EXPECT_GT(b.maxBend, 20.0f);
    EXPECT_LT(b.maxBend, 45.0f);
}

TEST_F(XGoldTrackUtilCurveTest, WhenBothCrossingsAreOutsideTheEdgesEndPointLimits) {
    // Right of the screen and above the bottom edge's line: the circle crosses that line twice,
    // both right of the screen, so the bottom edge's point B (3.2, -5.68) sets the limit.
    const Vec2 s{8.0f, -5.0f};
    const float limit = VLUtility::Angle(s, {8.0f, -9.0f}, {3.2f, -5.68f}); // about 81.9
    ASSERT_NEAR(limit, 81.94f, 0.05f);
    const Bends b = Sample(s, {8.0f, -9.0f}, [limit](float) { return limit; });
    EXPECT_TRUE(b.allWithin);
    EXPECT_GT(b.maxBend, limit - 8.0f);
}

TEST_F(XGoldTrackUtilCurveTest, BoundaryFollowsTheScreenSizeReadAtInit) {
    eng::Screen::SetSize(1000, 2000);
    XGoldTrackUtil::InitBoundary(90.0f);
    eng::Screen::SetSize(640, 1136); // read once: later changes do not move the edges
    const auto& e = XGoldTrackUtil::Boundarys();
    EXPECT_EQ(XGoldTrackUtil::StartPointCtrlAngle(), 90.0f);
    EXPECT_EQ(e[0].m_PointA, Vec2(-5, 10));
    EXPECT_EQ(e[0].m_PointB, Vec2(5, 10));
    EXPECT_EQ(e[1].m_PointB, Vec2(5, -10));
    EXPECT_EQ(e[2].m_PointA, Vec2(-5, 10));
    EXPECT_EQ(e[3].m_PointB, Vec2(5, -10));
    const Bends b = Sample({0, 0}, {0, 1}, [](float) { return 90.0f; });
    EXPECT_TRUE(b.allWithin);
    EXPECT_GT(b.maxBend, 80.0f);
}

} // namespace
