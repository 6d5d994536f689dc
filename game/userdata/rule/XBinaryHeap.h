// A binary min-heap over items of type T ordered by a comparer returning <0, 0, >0. The lottery
// keeps one per teacher rarity level (smallest pass value on top). Children of i are 2i+1 and
// 2i+2; an item moves only while it compares strictly less, so ties keep their places.
// Not thread-safe; the lottery uses it on the main thread.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

template <typename T, typename Compare> class XBinaryHeap {
public:
    static constexpr int DEFAULT_CAPACITY = 6;

    explicit XBinaryHeap(int capacity = DEFAULT_CAPACITY, Compare compare = Compare()) : m_Compare(std::move(compare)) {
        if (capacity < 0) throw std::out_of_range("XBinaryHeap: negative capacity");
        m_Items.reserve(static_cast<size_t>(capacity));
    }

    int Count() const { return static_cast<int>(m_Items.size()); }
    const T& GetIndex(int i) const { return m_Items.at(static_cast<size_t>(i)); }

    void Enqueue(T item) {
        if (m_Items.size() == m_Items.capacity())
            m_Items.reserve(m_Items.empty() ? DEFAULT_CAPACITY : m_Items.size() * 2);
        m_Items.push_back(std::move(item));
        BubbleUp(m_Items.size() - 1);
    }
    T Dequeue() {
        RequireItems("Dequeue");
        T top = std::move(m_Items.front());
        if (m_Items.size() > 1) {
            m_Items.front() = std::move(m_Items.back());
            m_Items.pop_back();
            BubbleDown(0);
        } else {
            m_Items.pop_back();
        }
        return top;
    }
    const T& Peek() const {
        RequireItems("Peek");
        return m_Items.front();
    }
    // Replaces the top item and restores the order; returns the item it replaced.
    T Repalce(T item) {
        RequireItems("Repalce");
        T old = std::exchange(m_Items.front(), std::move(item));
        BubbleDown(0);
        return old;
    }
    // Restores the order after the top item's key changed in place.
    void UpdateTop() {
        RequireItems("UpdateTop");
        BubbleDown(0);
    }
    void ReBuild() {
        for (size_t i = m_Items.size() / 2; i-- > 0;) BubbleDown(i);
    }
    void Clear() { m_Items.clear(); }

private:
    void RequireItems(const char* op) const {
        if (m_Items.empty()) throw std::logic_error(std::string("XBinaryHeap::") + op + " on an empty heap");
    }
    bool Less(const T& a, const T& b) const { return m_Compare(a, b) < 0; }
    void BubbleUp(size_t i) {
        while (i > 0) {
            size_t parent = (i - 1) / 2;
            if (!Less(m_Items[i], m_Items[parent])) break;
            std::swap(m_Items[i], m_Items[parent]);
            i = parent;
        }
    }
    void BubbleDown(size_t i) {
        const size_t n = m_Items.size();
        for (;;) {
            size_t left = 2 * i + 1, right = left + 1;
            if (left >= n) return;
            size_t child = (right < n && Less(m_Items[right], m_Items[left])) ? right : left;
            if (!Less(m_Items[child], m_Items[i])) return;
            std::swap(m_Items[child], m_Items[i]);
            i = child;
        }
    }

    Compare m_Compare;
    std::vector<T> m_Items;
};
