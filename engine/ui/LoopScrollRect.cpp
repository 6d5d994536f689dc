/*
 * Keeps live cells only for the indices in view and reuses the rest. UpdateCells works out the
 * visible range from the content's position, returns the cells outside it to m_Pool and takes
 * cells for the indices that lack one. It runs when the content moves and from RefillCells, so a
 * new totalCount takes effect at the next of these.
 */
#include "engine/ui/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/UIMessage.h"

namespace eng {

void LoopScrollRect::ReturnCell(int index) {
    auto it = m_Live.find(index);
    if (it == m_Live.end()) return;
    if (GameObject* go = it->second.Get()) {
        SendMessage(go, "ScrollCellReturn");
        go->SetActive(false);
        // The pool keeps the cell inactive under its parent; TakeCell activates it again before it
        // is given data.
        m_Pool.emplace_back(go);
    }
    m_Live.erase(it);
}

GameObject* LoopScrollRect::TakeCell() {
    // Pooled objects may have been destroyed in the meantime; their empty references are dropped
    // until a living one turns up.
    while (!m_Pool.empty()) {
        GameObject* go = m_Pool.back().Get();
        m_Pool.pop_back();
        if (go) {
            go->SetActive(true);
            return go;
        }
    }
    GameObject* go = Prefabs::Instantiate(cellTemplate, content->GetGameObject());
    if (!go) {
        return FailSoft(nullptr, "scroll list {}: no cell template '{}'", GetGameObject()->GetName(), cellTemplate);
    }
    // Counts instantiated cells only, so it stays level while the pool can serve the list.
    ++m_Created;
    return go;
}

std::vector<int> LoopScrollRect::VisibleIndices() const {
    std::vector<int> out;
    for (const auto& [i, ref] : m_Live) out.push_back(i);
    return out;
}

int LoopScrollRect::IndexOf(const GameObject* cell) const {
    for (const auto& [i, ref] : m_Live) {
        if (ref.Get() == cell) return i;
    }
    return -1;
}

void LoopScrollRect::UpdateCells() {
    if (!content) return;
    float step = cellHeight + spacing;
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    // The content spans the view's width and is as tall as every cell together.
    content->sizeDelta = {0.0f, std::max(0.0f, totalCount * step - spacing)};
    RectTransform* view = View();
    float viewH = view ? view->CanvasRect().height : 0.0f;
    float scroll = content->anchoredPosition.y;
    // With a step of 110, a view of 300 and a scroll of 240, first is 240 / 110 = 2 and last is
    // 540 / 110 = 4. With totalCount 0, last is -1, so every cell is returned and none is taken.
    int first = std::max(0, static_cast<int>(std::floor(scroll / step)));
    int last = std::min(totalCount - 1, static_cast<int>(std::floor((scroll + viewH) / step)));
    // Collected first because ReturnCell erases from m_Live, which must not happen while iterating
    // over it. Entries whose object is gone are cleared here too.
    std::vector<int> gone;
    for (const auto& [i, ref] : m_Live) {
        if (i < first || i > last || !ref) gone.push_back(i);
    }
    for (int i : gone) ReturnCell(i);
    for (int i = first; i <= last; ++i) {
        if (m_Live.count(i)) continue;
        GameObject* cell = TakeCell();
        if (!cell) return;
        auto* rt = EnsureRect(cell);
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, cellHeight};
        rt->anchoredPosition = {0, -i * step};
        // Registered before the data source is called, so IndexOf already knows the cell during
        // ProvideData.
        m_Live[i] = cell;
        if (dataSource) dataSource->ProvideData(cell->GetTransform(), i);
    }
}

void LoopScrollRect::RefillCells(int offset) {
    std::vector<int> all = VisibleIndices();
    // UpdateCells skips indices that are live, so every cell has to go back first to be given
    // fresh data.
    for (int i : all) ReturnCell(i);
    StopMovement();
    // Set directly, because SetContentPosition ignores an unchanged position and the cells must be
    // filled even then.
    if (content)
        content->anchoredPosition = {content->anchoredPosition.x, std::max(0, offset) * (cellHeight + spacing)};
    UpdateCells();
}

void LoopScrollRect::RefreshCells() {
    if (!dataSource) return;
    for (const auto& [i, ref] : m_Live) {
        if (ref) dataSource->ProvideData(ref->GetTransform(), i);
    }
}

} // namespace eng
