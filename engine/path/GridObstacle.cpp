/*
 * Keeps one shared list of the enabled obstacles, which they join and leave through the enable and
 * disable callbacks, and works out an obstacle's world rectangle from its transform on request.
 */
#include "engine/path/GridObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

namespace {
std::vector<GridObstacle*>& List() {
    static std::vector<GridObstacle*> list;
    return list;
}
} // namespace

const std::vector<GridObstacle*>& GridObstacle::All() { return List(); }

void GridObstacle::OnEnable() {
    auto& l = List();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void GridObstacle::OnDisable() {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Rect GridObstacle::WorldRect() const {
    Transform* t = GetTransform();
    Vec3 scale = t->GetLossyScale();
    Vec3 centre = t->TransformPoint(Vec3{m_Offset.x, m_Offset.y, 0.0f});
    // Absolute values keep a mirrored object's box positive: size 2 at scale -1.5 gives 3.
    float w = std::fabs(m_Size.x * scale.x);
    float h = std::fabs(m_Size.y * scale.y);
    return Rect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

} // namespace eng
