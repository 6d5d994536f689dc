// A* over a grid graph with eight moves (a diagonal only where both side cells are free, so paths
// never cut corners), integer costs 10/14 and the octile estimate, ties broken by a fixed order so
// that equal inputs always give equal paths. The waypoint list is smoothed by line of sight. When
// the goal cannot be reached the path leads to the reachable cell nearest to it and is marked
// partial. A finder keeps its work buffers between searches. Main thread (one finder per thread).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class GridGraph;

struct PathResult {
    std::vector<Vec2> points; // from the start position to the end, smoothed
    bool found = false;       // a path exists (possibly partial)
    bool partial = false;     // the goal was out of reach
    int expanded = 0;         // nodes taken from the open list
};

class PathFinder {
public:
    PathResult Find(const GridGraph& graph, Vec2 start, Vec2 goal, bool smooth = true);
    // The shared finder for the main thread.
    static PathFinder& Main();

private:
    struct Open {
        uint64_t key; // f, h and insertion order
        int h;
        int node;
    };
    std::vector<int> m_G;
    std::vector<int> m_Parent;
    std::vector<uint32_t> m_Stamp; // search number per node: avoids clearing the buffers
    std::vector<uint8_t> m_Closed;
    std::vector<Open> m_Heap;
    uint32_t m_Search = 0;
};

} // namespace eng
