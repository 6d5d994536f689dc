// The lottery's per-level draw: a min-heap of the level's teachers ordered by pass value. The
// teacher on top is drawn and its pass value grows by a normal step of mean 1 / share, so over
// many draws each teacher comes up in proportion to its share without long streaks. Items share
// the pass-value records of the saved lottery record, so every step is saved. Main thread.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/userdata/XRandomPo.h"
#include "game/userdata/rule/XBinaryHeap.h"

class XRandomTeacherWeightHD {
public:
    XRandomTeacherWeightHD(std::shared_ptr<XRandomTeacherWeightPo> po, float share)
        : m_Po(std::move(po)), m_Weight(share) {}
    int ID() const { return m_Po->TeacherID(); }
    double RandomWeight() const { return m_Po->Weight(); }
    float Share() const { return m_Weight; }
    // Adds the step drawn for a mean of 1 / share (computed in single precision).
    void UpdateWeight(const std::function<float(float mean)>& gaussian) {
        m_Po->SetWeight(m_Po->Weight() + gaussian(1.0f / m_Weight));
    }

private:
    std::shared_ptr<XRandomTeacherWeightPo> m_Po;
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
