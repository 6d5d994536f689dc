// Chooses the control points of a reward flight: a random bend at both ends, with the start's
// bend limited so the curve does not leave the screen over the nearest edges. The screen edges
// are fixed once by InitBoundary (the gold spawner runs it when created). Static; main thread only
// (draws from the shared random generator).
#pragma once

#include <array>

#include "engine/math/Math.h"

class CubicBezierCurve;

class XGoldTrackUtil {
public:
    XGoldTrackUtil() = delete;

    struct LineSegment {
        eng::Vec2 m_PointA;
        eng::Vec2 m_PointB;
        float SubX() const { return m_PointA.x - m_PointB.x; }
        float SubY() const { return m_PointA.y - m_PointB.y; }
        // The point lies in the segment's bounding box, bounds included.
        bool IsInside(eng::Vec2 p) const;
    };

    // Crossings of a line with a circle: none, one (tangent) or two.
    struct Intersection {
        int count = 0;
        std::array<eng::Vec2, 2> points{};
    };

    // Keeps the largest start bend (degrees) and reads the screen size now: four edges around the
    // world origin, half-extents = pixels x 0.005 (0 top, 1 right, 2 left, 3 bottom).
    static void InitBoundary(float startPointCtrlAngle);
    // Sets curve to (S, C1, C2, E) with z = 0.
    static void CalculateCubicBezierCurve(eng::Vec2 start, eng::Vec2 end, CubicBezierCurve& curve);
    // Crossings of the infinite line through the segment's points with the circle; two points
    // come with the +sqrt root first.
    static Intersection getInsertPointBetweenCircleAndLine(const LineSegment& segment, eng::Vec2 centre, float radius);

    static const std::array<LineSegment, 4>& Boundarys() { return m_Boundarys; }
    static float StartPointCtrlAngle() { return m_StartPointCtrlAngle; }

private:
    static inline std::array<LineSegment, 4> m_Boundarys{};
    static inline float m_StartPointCtrlAngle = 120.0f;
};
