// A vertical recycling scroll list: only the cells that are visible exist; a cell that scrolls
// out is sent "ScrollCellReturn" and pooled, and a pooled or new cell is filled by the data
// source for each index that scrolls in. Cells come from a template (prefab path). Component.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

class Transform;

struct LoopScrollDataSource {
    virtual ~LoopScrollDataSource() = default;
    virtual void ProvideData(Transform* cell, int idx) = 0;
};

class LoopScrollRect : public ScrollRect {
public:
    std::string cellTemplate; // prefab path of a cell
    float cellHeight = 100.0f;
    float spacing = 0.0f;
    int totalCount = 0;
    LoopScrollDataSource* dataSource = nullptr;

    // Returns every cell, scrolls so that cell `offset` is at the top and fills the view.
    void RefillCells(int offset = 0);
    // Fills the visible cells again in place.
    void RefreshCells();
    // The index shown by a live cell, or -1.
    int IndexOf(const GameObject* cell) const;
    std::vector<int> VisibleIndices() const;
    int CellsCreated() const { return m_Created; }

protected:
    void OnContentMoved() override { UpdateCells(); }

private:
    void UpdateCells();
    void ReturnCell(int index);
    GameObject* TakeCell();
    std::map<int, Ref<GameObject>> m_Live;
    std::vector<Ref<GameObject>> m_Pool;
    int m_Created = 0;
};

} // namespace eng
