/*
 * Finds a route between two world points by searching the grid cell by cell, then turns the cells
 * into waypoints. Both ends are first moved to walkable cells; parent links are then followed back
 * from the end cell, and the true start and, where it fits, the true goal take the place of cell
 * centres or extend them before smoothing. The work arrays outlive a search, and a stamp per cell
 * tells which entries belong to the current one.
 */
#include "engine/path/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/path/GridGraph.h"

namespace eng {

namespace {

constexpr int STRAIGHT = 10;
constexpr int DIAGONAL = 14;

// Cost of the cheapest route on an empty grid: for 5 across and 2 up, 10 * 5 + 4 * 2 = 58, the
// same as two diagonals (28) and three straights (30).
int Octile(int x0, int y0, int x1, int y1) {
    int dx = std::abs(x0 - x1), dy = std::abs(y0 - y1);
    return STRAIGHT * std::max(dx, dy) + (DIAGONAL - STRAIGHT) * std::min(dx, dy);
}

// Min-heap order: lower f, then lower h (closer to the goal), then earlier insertion, packed
// into one key so that the heap compares a single integer.
struct Worse {
    template <typename T> bool operator()(const T& a, const T& b) const { return a.key > b.key; }
};
// f takes the top 20 bits, h the next 20 and seq the low 24, so the order holds while f and h stay
// below 1048576 and seq below 16777216.
uint64_t Key(int f, int h, uint32_t seq) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(f) & 0xFFFFFu) << 44) |
           (static_cast<uint64_t>(static_cast<uint32_t>(h) & 0xFFFFFu) << 24) | (seq & 0xFFFFFFu);
}

// Straight, then diagonal neighbours, in a fixed order.
constexpr int DX[8] = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr int DY[8] = {0, 1, 0, -1, 1, 1, -1, -1};

} // namespace

PathFinder& PathFinder::Main() {
    static PathFinder finder;
    return finder;
}

PathResult PathFinder::Find(const GridGraph& g, Vec2 start, Vec2 goal, bool smooth) {
    PathResult result;
    const size_t n = static_cast<size_t>(g.Width()) * static_cast<size_t>(g.Depth());
    if (m_G.size() != n) {
        m_G.assign(n, 0);
        m_Parent.assign(n, -1);
        m_Stamp.assign(n, 0);
        m_Closed.assign(n, 0);
        m_Search = 0;
    }
    if (++m_Search == 0) { // wrapped: start the stamps afresh
        std::fill(m_Stamp.begin(), m_Stamp.end(), 0u);
        m_Search = 1;
    }
    int sx, sy, gx, gy;
    g.WorldToNode(start, sx, sy);
    g.WorldToNode(goal, gx, gy);
    // With no walkable cell the result goes back with found still false and no points.
    if (!g.NearestWalkable(sx, sy) || !g.NearestWalkable(gx, gy)) return result;
    const int startNode = g.Index(sx, sy);
    const int goalNode = g.Index(gx, gy);

    auto touch = [&](int node) {
        // First touch in this search: whatever an earlier one left in this cell is replaced.
        if (m_Stamp[static_cast<size_t>(node)] != m_Search) {
            m_Stamp[static_cast<size_t>(node)] = m_Search;
            m_G[static_cast<size_t>(node)] = INT32_MAX;
            m_Parent[static_cast<size_t>(node)] = -1;
            m_Closed[static_cast<size_t>(node)] = 0;
        }
    };
    m_Heap.clear();
    uint32_t seq = 0;
    touch(startNode);
    m_G[static_cast<size_t>(startNode)] = 0;
    int h0 = Octile(sx, sy, gx, gy);
    m_Heap.push_back({Key(h0, h0, seq++), h0, startNode});
    int best = startNode;
    int bestH = h0;
    bool reached = false;
    while (!m_Heap.empty()) {
        std::pop_heap(m_Heap.begin(), m_Heap.end(), Worse{});
        Open cur = m_Heap.back();
        m_Heap.pop_back();
        const size_t ci = static_cast<size_t>(cur.node);
        // A cell whose cost improved was pushed again, so its older, dearer entry can surface
        // after the cell is closed; it is dropped here.
        if (m_Closed[ci]) continue;
        m_Closed[ci] = 1;
        ++result.expanded;
        // Remembers the expanded cell with the lowest estimate; a partial path ends there if the
        // heap runs empty.
        if (cur.h < bestH) {
            bestH = cur.h;
            best = cur.node;
        }
        if (cur.node == goalNode) {
            reached = true;
            break;
        }
        const int cx = cur.node % g.Width();
        const int cy = cur.node / g.Width();
        for (int d = 0; d < 8; ++d) {
            const int nx = cx + DX[d], ny = cy + DY[d];
            if (!g.IsWalkable(nx, ny)) continue;
            if (d >= 4 && (!g.IsWalkable(cx + DX[d], cy) || !g.IsWalkable(cx, cy + DY[d]))) continue;
            const int nn = g.Index(nx, ny);
            touch(nn);
            if (m_Closed[static_cast<size_t>(nn)]) continue;
            const int ng = m_G[ci] + (d >= 4 ? DIAGONAL : STRAIGHT);
            if (ng >= m_G[static_cast<size_t>(nn)]) continue;
            m_G[static_cast<size_t>(nn)] = ng;
            m_Parent[static_cast<size_t>(nn)] = cur.node;
            const int h = Octile(nx, ny, gx, gy);
            m_Heap.push_back({Key(ng + h, h, seq++), h, nn});
            std::push_heap(m_Heap.begin(), m_Heap.end(), Worse{});
        }
    }
    const int end = reached ? goalNode : best;
    std::vector<int> nodes;
    // The start cell has parent -1, which ends the walk back.
    for (int node = end; node >= 0; node = m_Parent[static_cast<size_t>(node)]) nodes.push_back(node);
    std::reverse(nodes.begin(), nodes.end());

    std::vector<Vec2> raw;
    raw.reserve(nodes.size() + 2);
    raw.push_back(start);
    // Skips cell 0: the exact start position stands in for its centre.
    for (size_t i = 1; i < nodes.size(); ++i) raw.push_back(g.NodePosition(nodes[i] % g.Width(), nodes[i] / g.Width()));
    if (reached) {
        int cx, cy;
        g.WorldToNode(goal, cx, cy);
        if (g.Index(cx, cy) == goalNode && nodes.size() > 1) {
            // The goal lies in the last cell: end on it rather than on the cell's centre.
            raw.back() = goal;
        } else if (Vec2::Distance(raw.back(), goal) <= g.NodeSize() * 1.5f || nodes.size() == 1) {
            // A short step from the nearest free cell (a seat inside a desk's footprint).
            raw.push_back(goal);
        }
    }
    // Drops a waypoint that coincides with the end, so that no zero-length last leg remains.
    if (raw.size() >= 2 && Vec2::Distance(raw[raw.size() - 2], raw.back()) < 1e-5f) raw.erase(raw.end() - 2);
    // A lone point (no move needed or possible) is doubled, so a found path has two points or
    // more.
    if (raw.size() == 1) raw.push_back(raw.front());

    if (smooth && raw.size() > 2) {
        std::vector<Vec2> out;
        out.push_back(raw.front());
        size_t i = 0;
        while (i + 1 < raw.size()) {
            // String pulling: walk on while the next waypoint is still in sight of the anchor.
            size_t j = i + 1;
            while (j + 1 < raw.size() && g.LineOfSight(raw[i], raw[j + 1])) ++j;
            out.push_back(raw[j]);
            i = j;
        }
        raw = std::move(out);
    }
    result.points = std::move(raw);
    result.found = true;
    result.partial = !reached;
    return result;
}

} // namespace eng
