#include "game/userdata/rule/XRandomHelp.h"

#include <compare>
#include <stdexcept>

int XRandomHelp::Compare::operator()(const XRandomTeacherWeightHD& a, const XRandomTeacherWeightHD& b) const {
    // The total order of doubles, so a NaN pass value cannot break the heap.
    std::strong_ordering o = std::strong_order(a.RandomWeight(), b.RandomWeight());
    return o < 0 ? -1 : (o > 0 ? 1 : 0);
}

void XRandomHelp::Init(const std::vector<XRandomTeacherWeightHD>& items) {
    m_Heap.Clear();
    for (size_t i = items.size(); i-- > 0;) m_Heap.Enqueue(items[i]);
}

int XRandomHelp::GetData(const std::function<float(float mean)>& gaussian) {
    if (m_Heap.Count() == 0) throw std::logic_error("XRandomHelp: no teacher of this level");
    XRandomTeacherWeightHD top = m_Heap.Peek();
    top.UpdateWeight(gaussian); // the pass value lives in the record; the heap item points at it
    m_Heap.UpdateTop();
    return top.ID();
}
