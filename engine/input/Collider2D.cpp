/*
 * Tests whether a world point lies in a box or circle, edges included, after applying offset and
 * scale; rotation is not read.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

Vec2 Collider2D::Scale() const {
    Vec3 s = GetTransform()->GetLossyScale();
    // Mirrored objects have negative scale; absolute values keep the extents positive.
    return {std::fabs(s.x), std::fabs(s.y)};
}

Vec2 Collider2D::Center() const {
    Vec2 s = Scale();
    Vec3 p = GetTransform()->GetPosition();
    return {p.x + m_Offset.x * s.x, p.y + m_Offset.y * s.y};
}

bool BoxCollider2D::OverlapPoint(Vec2 w) const {
    Vec2 c = Center(), s = Scale();
    float hx = m_Size.x * s.x * 0.5f, hy = m_Size.y * s.y * 0.5f;
    return std::fabs(w.x - c.x) <= hx && std::fabs(w.y - c.y) <= hy;
}

bool CircleCollider2D::OverlapPoint(Vec2 w) const {
    Vec2 c = Center(), s = Scale();
    // The larger axis scale wins: radius 0.5 at scale (2, 3) gives 1.5.
    float r = m_Radius * std::max(s.x, s.y);
    return (w - c).SqrLength() <= r * r;
}

} // namespace eng
