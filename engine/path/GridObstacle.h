// A box that the grid scan treats as not walkable: size and offset in the object's local units,
// placed by its transform (position and scale; rotation is ignored, as for the room's furniture).
// Only enabled obstacles on active objects count, at the moment of the scan. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class GridObstacle : public Component {
public:
    GridObstacle() = default;
    explicit GridObstacle(Vec2 size, Vec2 offset = {}) : m_Size(size), m_Offset(offset) {}

    void SetSize(Vec2 size) { m_Size = size; }
    Vec2 Size() const { return m_Size; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }
    Vec2 Offset() const { return m_Offset; }
    Rect WorldRect() const;

    // Every enabled obstacle, in the order they were enabled.
    static const std::vector<GridObstacle*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 m_Size{1.0f, 1.0f};
    Vec2 m_Offset;
};

} // namespace eng
