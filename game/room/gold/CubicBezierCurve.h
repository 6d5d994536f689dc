// A cubic Bezier curve through four control points: the path every coin and reward icon flies.
// Plain value type owned by its flying sprite; any thread may evaluate a curve no one is changing.
#pragma once

#include "engine/math/Math.h"

class CubicBezierCurve {
public:
    CubicBezierCurve() = default;
    CubicBezierCurve(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3) { UpdateControlPoint(p0, p1, p2, p3); }

    void UpdateControlPoint(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3);
    // (1-t)^3 P0 + 3(1-t)^2 t P1 + 3(1-t) t^2 P2 + t^3 P3; t is not clamped.
    eng::Vec3 GetPoint(float t) const;

    eng::Vec3 P0() const { return m_P0; }
    eng::Vec3 P1() const { return m_P1; }
    eng::Vec3 P2() const { return m_P2; }
    eng::Vec3 P3() const { return m_P3; }

private:
    eng::Vec3 m_P0, m_P1, m_P2, m_P3;
};
