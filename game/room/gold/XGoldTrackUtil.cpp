/*
 * Builds a random flight path between two points. The end's control point is drawn first; the
 * start's then bends to the other side, its angle capped where its circle meets a screen edge.
 * InitBoundary must run before the first curve, because until then all four edges are zero-length
 * at the origin. Edges are picked by index, so their order in m_Boundarys is part of the logic.
 */
#include "game/room/gold/XGoldTrackUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Screen.h"
#include "framework/utility/VLUtility.h"
#include "game/room/gold/CubicBezierCurve.h"

namespace {
// The smallest positive float, so a test for a magnitude below TINY holds only for exact zero; it
// is no rounding tolerance.
constexpr float TINY = std::numeric_limits<float>::denorm_min();

eng::Vec2 Rotated(eng::Vec2 v, float degrees) {
    VLUtility::RotateSelf(degrees * eng::DEG2RAD, v);
    return v;
}

// Roots of a x^2 + b x + c = 0, the + root first; one root when the discriminant is zero.
int SolveQuadratic(float a, float b, float c, float& r0, float& r1) {
    // a must not be zero; the callers pass 1 or 1 + k * k. For x^2 - 5x + 6 the discriminant is 1,
    // giving r0 = 3 and r1 = 2. With no real root, r0 and r1 keep the caller's values.
    const float disc = b * b - 4.0f * a * c;
    if (disc > 0.0f) {
        const float root = std::sqrt(disc);
        r0 = (-b + root) / (2.0f * a);
        r1 = (-b - root) / (2.0f * a);
        return 2;
    }
    if (std::fabs(disc) < TINY) {
        r0 = -b / (2.0f * a);
        return 1;
    }
    return 0;
}
} // namespace

bool XGoldTrackUtil::LineSegment::IsInside(eng::Vec2 p) const {
    // The points may come in either order, as on the right edge, which runs downwards. A screen
    // edge's box has no thickness, so a point must match its fixed coordinate exactly; the
    // crossings do, as they take it straight from the edge.
    const float minX = std::min(m_PointA.x, m_PointB.x), maxX = std::max(m_PointA.x, m_PointB.x);
    const float minY = std::min(m_PointA.y, m_PointB.y), maxY = std::max(m_PointA.y, m_PointB.y);
    return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
}

void XGoldTrackUtil::InitBoundary(float startPointCtrlAngle) {
    m_StartPointCtrlAngle = startPointCtrlAngle;
    // Half the screen at 0.01 world units per pixel: a width of 1920 gives edges at x = -9.6 and
    // 9.6.
    const float hx = static_cast<float>(eng::Screen::Width()) * 0.005f;
    const float hy = static_cast<float>(eng::Screen::Height()) * 0.005f;
    m_Boundarys[0] = {{-hx, hy}, {hx, hy}};   // top
    m_Boundarys[1] = {{hx, hy}, {hx, -hy}};   // right
    m_Boundarys[2] = {{-hx, hy}, {-hx, -hy}}; // left
    m_Boundarys[3] = {{-hx, -hy}, {hx, -hy}}; // bottom
}

XGoldTrackUtil::Intersection XGoldTrackUtil::getInsertPointBetweenCircleAndLine(const LineSegment& segment,
                                                                                eng::Vec2 centre, float radius) {
    Intersection out;
    const eng::Vec2 a = segment.m_PointA;
    float r0 = 0.0f, r1 = 0.0f;
    if (std::fabs(segment.SubX()) < TINY) {
        // A vertical line has no slope: solve for y at x = A.x instead.
        const float dx = a.x - centre.x;
        out.count = SolveQuadratic(1.0f, -2.0f * centre.y, centre.y * centre.y + dx * dx - radius * radius, r0, r1);
        out.points[0] = {a.x, r0};
        out.points[1] = {a.x, r1};
    } else {
        // Putting y = kx + c into the circle's equation leaves a quadratic in x. For the line y =
        // 3 and a circle of radius 5 at the origin, x^2 - 16 = 0 gives (4, 3) and (-4, 3).
        const float k = segment.SubY() / segment.SubX();
        const float c = a.y - k * a.x;
        const float cy = c - centre.y;
        out.count = SolveQuadratic(1.0f + k * k, 2.0f * k * cy - 2.0f * centre.x,
                                   centre.x * centre.x + cy * cy - radius * radius, r0, r1);
        out.points[0] = {r0, k * r0 + c};
        out.points[1] = {r1, k * r1 + c};
    }
    // Slots without a root were filled from the zeroed r0 and r1, so they are cleared to agree
    // with count.
    if (out.count < 2) out.points[1] = {};
    if (out.count < 1) out.points[0] = {};
    return out;
}

void XGoldTrackUtil::CalculateCubicBezierCurve(eng::Vec2 start, eng::Vec2 end, CubicBezierCurve& curve) {
    eng::Random& random = VLUtility::SharedRandom();
    const eng::Vec2 down{0.0f, -1.0f};
    const float d = eng::Vec2::Distance(start, end);
    // The angle at the end between the start and straight down. With theta = 60, a1 below is drawn
    // between 15 and 90.
    const float theta = VLUtility::Angle(end, start, end + down);

    // The end arrives from below, bent by up to 45 degrees either side of the straight line but
    // never past the horizontal.
    const float a1 = random.Range(std::max(theta - 45.0f, 0.0f), std::min(theta + 45.0f, 90.0f));
    const float r1 = random.Range(0.0f, d / 2.0f);
    const eng::Vec2 c2 = end + Rotated(down, a1) * r1;

    // At least 1, so the start's control point keeps its distance even on a very short flight.
    const float radius = 1.0f + random.Range(0.0f, d / 2.0f);
    const int s = a1 > theta ? -1 : 1;
    float limit = m_StartPointCtrlAngle;
    // The start bends to the side the end bent away from; the two edges on that side limit it
    // where the start control's circle crosses them.
    for (int i = s + 1; i <= s + 2; ++i) {
        // s = -1 tries edges 0 and 1 (top, right), s = 1 edges 2 and 3 (left, bottom).
        const LineSegment& edge = m_Boundarys[static_cast<size_t>(i)];
        const Intersection hit = getInsertPointBetweenCircleAndLine(edge, start, radius);
        if (hit.count != 2) continue;
        const bool in0 = edge.IsInside(hit.points[0]);
        const bool in1 = edge.IsInside(hit.points[1]);
        // Used when the line is crossed twice but both crossings lie beyond the edge's ends: the
        // corner sets the limit.
        eng::Vec2 picked = edge.m_PointB;
        if (in0 && in1) {
            picked =
                eng::Vec2::Distance(hit.points[0], edge.m_PointB) >= eng::Vec2::Distance(hit.points[1], edge.m_PointB)
                    ? hit.points[0]
                    : hit.points[1];
        } else if (in0) {
            picked = hit.points[0];
        } else if (in1) {
            picked = hit.points[1];
        }
        // The limit can only shrink, and the first edge whose line is crossed twice settles it;
        // the second is then not looked at.
        limit = std::min(limit, VLUtility::Angle(start, end, picked));
        break;
    }

    // s gives the bend its side: limit 80 with s = -1 draws between 0 and -80 degrees.
    const float a2 = random.Range(0.0f, limit * static_cast<float>(s));
    const eng::Vec2 c1 = start + Rotated((end - start).Normalized(), a2) * radius;
    curve.UpdateControlPoint({start.x, start.y, 0.0f}, {c1.x, c1.y, 0.0f}, {c2.x, c2.y, 0.0f}, {end.x, end.y, 0.0f});
}
