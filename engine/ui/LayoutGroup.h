// Arranges the active children of an element in a row, a column or a grid, with padding,
// spacing and child alignment; the canvas runs it before drawing and raycasting. The three
// kinds share one arranger and differ only in axis. Components.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical, Grid };
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 0;
    Vec2 cellSize{100, 100}; // grid only
    Vec2 gridSpacing{0, 0};  // grid only
    int constraintCount = 0; // grid columns (0: as many as fit)
    // Alignment of the whole block inside the padded rectangle: 0 start, 0.5 centre, 1 end.
    float childAlignment = 0.0f;
    bool controlChildWidth = false; // rows/columns: stretch children across the other axis
    bool controlChildHeight = false;

    Axis GetAxis() const { return m_Axis; }
    // Places children inside rect (this element's layout rectangle).
    void Arrange(const Rect& rect);

protected:
    explicit LayoutGroup(Axis axis) : m_Axis(axis) {}

private:
    Axis m_Axis;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};
class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() : LayoutGroup(Axis::Grid) {}
};

} // namespace eng
