// The walkable grid over a room: width × depth square cells of nodeSize world units centred on a
// point of the x/y plane. A cell is walkable unless it is marked blocked or an obstacle covers its
// centre when the graph is scanned: GridObstacle components in loaded scenes and any registered
// obstacle providers (colliders of other modules). Scan() rebuilds the whole grid; agents see the
// change through Version(). One graph may be the active one that agents use by default.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class GridGraph {
public:
    GridGraph(int width, int depth, float nodeSize, Vec2 center = {});

    int Width() const { return m_Width; }
    int Depth() const { return m_Depth; }
    float NodeSize() const { return m_NodeSize; }
    Vec2 Center() const { return m_Center; }
    // Lower-left corner of the grid in world units.
    Vec2 Origin() const;
    Rect Bounds() const;

    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Depth; }
    bool IsWalkable(int x, int y) const { return InBounds(x, y) && m_Walkable[Index(x, y)] != 0; }
    int Index(int x, int y) const { return y * m_Width + x; }

    // Marked cells stay blocked through every scan until unmarked.
    void SetMarked(int x, int y, bool blocked);
    // Marks every cell whose centre lies in the world rectangle.
    void MarkRect(const Rect& world, bool blocked);
    // During a scan (from providers): blocks the cells whose centre lies in the rectangle.
    void BlockRect(const Rect& world);

    // Rebuilds walkability from the marks, the obstacle components and the providers.
    void Scan();
    uint64_t Version() const { return m_Version; }
    int AddObstacleProvider(std::function<void(GridGraph&)> provider);
    void RemoveObstacleProvider(int id);

    Vec2 NodePosition(int x, int y) const;
    // The cell containing the point, clamped into the grid.
    void WorldToNode(Vec2 p, int& x, int& y) const;
    // Moves (x, y) to the nearest walkable cell (ring by ring); false when none is walkable.
    bool NearestWalkable(int& x, int& y) const;
    // True when every cell the segment touches is walkable (corners touch both neighbours).
    bool LineOfSight(Vec2 a, Vec2 b) const;
    int WalkableCount() const;

    // The graph agents use when they have none of their own.
    static void SetActive(std::shared_ptr<GridGraph> graph);
    static GridGraph* Active();

private:
    int m_Width;
    int m_Depth;
    float m_NodeSize;
    Vec2 m_Center;
    std::vector<uint8_t> m_Walkable;
    std::vector<uint8_t> m_Marked;
    std::vector<std::pair<int, std::function<void(GridGraph&)>>> m_Providers;
    int m_NextProvider = 1;
    uint64_t m_Version = 1;
};

} // namespace eng
