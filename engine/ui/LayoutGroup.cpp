/*
 * Lays children out by overwriting their anchors, pivot, size and position. Arrange first collects
 * the children that take part, then either fills a grid of equal cells or lines the children up
 * along one axis using their own sizes. Space left over is shared out by childAlignment.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutGroup::Arrange(const Rect& rect) {
    std::vector<RectTransform*> kids;
    for (Transform* t : GetTransform()->Children()) {
        GameObject* go = t->GetGameObject();
        if (!go->IsActiveSelf()) continue;
        if (auto* rt = go->GetComponent<RectTransform>()) kids.push_back(rt);
    }
    if (kids.empty()) return;
    float innerW = rect.width - paddingLeft - paddingRight;
    float innerH = rect.height - paddingTop - paddingBottom;
    // Children are placed by their top-left corner, measured from the parent's top-left.
    auto place = [](RectTransform* rt, float x, float yFromTop, float w, float h) {
        // Anchors and pivot at the top-left turn sizeDelta into the plain size. The y is negated
        // because the y axis points up.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->sizeDelta = {w, h};
        rt->anchoredPosition = {x, -yFromTop};
    };
    if (m_Axis == Axis::Grid) {
        // The last column needs no gap after it, so one gap is added to the width before dividing:
        // 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. At least one
        // column is kept, however narrow the rectangle.
        int cols = constraintCount > 0
                       ? constraintCount
                       : std::max(1, static_cast<int>((innerW + gridSpacing.x) / (cellSize.x + gridSpacing.x)));
        int rows = (static_cast<int>(kids.size()) + cols - 1) / cols;
        float blockW = cols * cellSize.x + (cols - 1) * gridSpacing.x;
        // Alignment moves the grid sideways only; rows start at the top padding.
        float startX = paddingLeft + (innerW - blockW) * childAlignment;
        for (size_t i = 0; i < kids.size(); ++i) {
            int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
            place(kids[i], startX + c * (cellSize.x + gridSpacing.x), paddingTop + r * (cellSize.y + gridSpacing.y),
                  cellSize.x, cellSize.y);
        }
        (void)rows;
        return;
    }
    bool horizontal = m_Axis == Axis::Horizontal;
    float total = 0;
    for (auto* k : kids) total += horizontal ? k->sizeDelta.x : k->sizeDelta.y;
    total += spacing * static_cast<float>(kids.size() - 1);
    // Leftover space along the axis: three children of 100 with spacing 10 take 320 of 500,
    // leaving 180, and alignment 0.5 starts them at 90. It is negative when the children overflow.
    float pos = (horizontal ? innerW : innerH) - total;
    pos = pos * childAlignment;
    for (auto* k : kids) {
        float w = k->sizeDelta.x, h = k->sizeDelta.y;
        if (horizontal) {
            // The stretched height is stored in the child's sizeDelta, replacing its earlier one.
            // A child that is not stretched is centred across the row.
            if (controlChildHeight) h = innerH;
            place(k, paddingLeft + pos, paddingTop + (innerH - h) * 0.5f, w, h);
            pos += w + spacing;
        } else {
            if (controlChildWidth) w = innerW;
            place(k, paddingLeft + (innerW - w) * 0.5f, paddingTop + pos, w, h);
            pos += h + spacing;
        }
    }
}

} // namespace eng
