/*
 * Evaluates the curve as a weighted sum of its points; the weights add up to 1, and t = 0.5 gives
 * 1/8, 3/8, 3/8, 1/8.
 */
#include "game/room/gold/CubicBezierCurve.h"

void CubicBezierCurve::UpdateControlPoint(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3) {
    m_P0 = p0;
    m_P1 = p1;
    m_P2 = p2;
    m_P3 = p3;
}

eng::Vec3 CubicBezierCurve::GetPoint(float t) const {
    const float u = 1.0f - t;
    const float b0 = u * u * u;
    const float b1 = 3.0f * u * u * t;
    const float b2 = 3.0f * u * t * t;
    const float b3 = t * t * t;
    return m_P0 * b0 + m_P1 * b1 + m_P2 * b2 + m_P3 * b3;
}
