// The lottery's per-level draw: a min-heap of the level's teachers ordered by pass value. The
// teacher on top is drawn and its pass value grows by a normal step of mean 1 / share, so over
// many draws each teacher comes up in proportion to its share without long streaks. Items point
// at the pass values held by the saved lottery record, which outlives the heap. Main thread.
#pragma once

#include <functional>
#include <vector>

#include "game/userdata/rule/XBinaryHeap.h"

class XRandomTeacherWeightHD {
public:
    XRandomTeacherWeightHD(int teacherID, double* passValue, float share)
        : m_ID(teacherID), m_Pass(passValue), m_Weight(share) {}
    int ID() const { return m_ID; }
    double RandomWeight() const { return *m_Pass; }
    float Share() const { return m_Weight; }
    // Adds the step drawn for a mean of 1 / share (computed in single precision).
    void UpdateWeight(const std::function<float(float mean)>& gaussian) { *m_Pass += gaussian(1.0f / m_Weight); }

private:
    int m_ID;
    double* m_Pass;
    float m_Weight;
};

class XRandomHelp {
public:
    struct Compare {
        int operator()(const XRandomTeacherWeightHD& a, const XRandomTeacherWeightHD& b) const;
    };
    using Heap = XBinaryHeap<XRandomTeacherWeightHD, Compare>;

    // Enqueues the items from the last to the first.
    void Init(const std::vector<XRandomTeacherWeightHD>& items);
    // Draws the level's next teacher: the smallest pass value, which then grows by one step.
    int GetData(const std::function<float(float mean)>& gaussian);
    const Heap& Items() const { return m_Heap; }

private:
    Heap m_Heap;
};
