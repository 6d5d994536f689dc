/*
 * Keeps a grid of walkable cells over a world rectangle and answers position, nearest-cell and
 * line-of-sight queries on it. Two layers are stored: marks, which last until changed, and
 * walkability, which Scan rebuilds from the marks, the active obstacles and the registered
 * providers. Queries read only walkability, so an obstacle that moves has no effect on them until
 * the next Scan. One graph can be made the active one for the whole process.
 */
#include "engine/path/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/SingletonRegistry.h"
#include "engine/path/GridObstacle.h"

namespace eng {

namespace {
std::shared_ptr<GridGraph> g_Active;
bool g_Registered = false;
} // namespace

GridGraph::GridGraph(int width, int depth, float nodeSize, Vec2 center)
    : m_Width(width), m_Depth(depth), m_NodeSize(nodeSize), m_Center(center) {
    // Written as a negated comparison so that a NaN node size is refused too.
    if (width <= 0 || depth <= 0 || !(nodeSize > 0.0f)) throw std::invalid_argument("grid graph needs a positive size");
    m_Walkable.assign(static_cast<size_t>(width) * static_cast<size_t>(depth), 1);
    m_Marked.assign(m_Walkable.size(), 0);
}

// Lower-left corner of the grid, not the centre of cell (0, 0): 10 cells of size 1 around x = 0
// start at -5.
Vec2 GridGraph::Origin() const {
    return {m_Center.x - m_Width * m_NodeSize * 0.5f, m_Center.y - m_Depth * m_NodeSize * 0.5f};
}

Rect GridGraph::Bounds() const {
    Vec2 o = Origin();
    return {o.x, o.y, m_Width * m_NodeSize, m_Depth * m_NodeSize};
}

// Blocking takes effect at once, but clearing a mark only frees the cell at the next Scan, since
// an obstacle may still cover it. Cells outside the grid are ignored.
void GridGraph::SetMarked(int x, int y, bool blocked) {
    if (!InBounds(x, y)) return;
    m_Marked[static_cast<size_t>(Index(x, y))] = blocked ? 1 : 0;
    if (blocked) m_Walkable[static_cast<size_t>(Index(x, y))] = 0;
}

namespace {
// The cells whose centres lie in r: [x0, x1] × [y0, y1], possibly empty.
void CellsIn(const GridGraph& g, const Rect& r, int& x0, int& y0, int& x1, int& y1) {
    Vec2 o = g.Origin();
    float s = g.NodeSize();
    // Cell i has its centre at (i + 0.5) * s from the origin. With s = 1, a rectangle from 0.6 to
    // 2.5 gives ceil(0.1) = 1 and floor(2.0) = 2, so cells 1 and 2; a centre exactly on the edge
    // counts.
    x0 = static_cast<int>(std::ceil((r.x - o.x) / s - 0.5f));
    y0 = static_cast<int>(std::ceil((r.y - o.y) / s - 0.5f));
    x1 = static_cast<int>(std::floor((r.XMax() - o.x) / s - 0.5f));
    y1 = static_cast<int>(std::floor((r.YMax() - o.y) / s - 0.5f));
    // A rectangle wholly off the grid ends with the lower bound above the upper one, and the
    // callers' loops do nothing.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, g.Width() - 1);
    y1 = std::min(y1, g.Depth() - 1);
}
} // namespace

void GridGraph::MarkRect(const Rect& world, bool blocked) {
    int x0, y0, x1, y1;
    CellsIn(*this, world, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) SetMarked(x, y, blocked);
}

// Closes cells without marking them, so the effect lasts until the next Scan. Index needs no
// bounds check because CellsIn has clamped the range.
void GridGraph::BlockRect(const Rect& world) {
    int x0, y0, x1, y1;
    CellsIn(*this, world, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) m_Walkable[static_cast<size_t>(Index(x, y))] = 0;
}

void GridGraph::Scan() {
    // Starting again from the marks frees the cells that obstacles have left.
    for (size_t i = 0; i < m_Walkable.size(); ++i) m_Walkable[i] = m_Marked[i] ? 0 : 1;
    for (GridObstacle* o : GridObstacle::All()) {
        if (o->IsActiveAndEnabled() && !o->IsDestroying()) BlockRect(o->WorldRect());
    }
    // Iterates over a copy, so a provider may add or remove providers while it runs; such changes
    // count from the next Scan.
    auto providers = m_Providers;
    for (auto& [id, fn] : providers) fn(*this);
    ++m_Version;
}

// Ids come from a counter and not from the position in the list, so removing one provider leaves
// the other ids valid.
int GridGraph::AddObstacleProvider(std::function<void(GridGraph&)> provider) {
    int id = m_NextProvider++;
    m_Providers.emplace_back(id, std::move(provider));
    return id;
}

void GridGraph::RemoveObstacleProvider(int id) {
    m_Providers.erase(
        std::remove_if(m_Providers.begin(), m_Providers.end(), [id](const auto& p) { return p.first == id; }),
        m_Providers.end());
}

Vec2 GridGraph::NodePosition(int x, int y) const {
    Vec2 o = Origin();
    return {o.x + (static_cast<float>(x) + 0.5f) * m_NodeSize, o.y + (static_cast<float>(y) + 0.5f) * m_NodeSize};
}

void GridGraph::WorldToNode(Vec2 p, int& x, int& y) const {
    Vec2 o = Origin();
    x = std::clamp(static_cast<int>(std::floor((p.x - o.x) / m_NodeSize)), 0, m_Width - 1);
    y = std::clamp(static_cast<int>(std::floor((p.y - o.y) / m_NodeSize)), 0, m_Depth - 1);
}

// Searches square rings outward and stops at the first ring with a free cell. x and y change only
// when another cell is found; on false they keep their values.
bool GridGraph::NearestWalkable(int& x, int& y) const {
    if (IsWalkable(x, y)) return true;
    // From a start inside the grid, this many rings reach every cell.
    const int maxRing = std::max(m_Width, m_Depth);
    for (int r = 1; r <= maxRing; ++r) {
        // The closest cell of the ring by distance, ties by scan order: deterministic.
        int bestX = -1, bestY = -1, bestD = 0;
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                // Skips the inside of the square, which smaller rings have covered.
                if (std::abs(dx) != r && std::abs(dy) != r) continue;
                int cx = x + dx, cy = y + dy;
                if (!IsWalkable(cx, cy)) continue;
                int d = dx * dx + dy * dy;
                // The strict comparison keeps the first of equals: at r = 1, (0, -1) is met before
                // (-1, 0), (1, 0) and (0, 1).
                if (bestX < 0 || d < bestD) {
                    bestX = cx;
                    bestY = cy;
                    bestD = d;
                }
            }
        }
        if (bestX >= 0) {
            x = bestX;
            y = bestY;
            return true;
        }
    }
    return false;
}

bool GridGraph::LineOfSight(Vec2 a, Vec2 b) const {
    Vec2 o = Origin();
    // Grid-space coordinates, then a supercover walk: every cell the segment passes through.
    double ax = (a.x - o.x) / m_NodeSize, ay = (a.y - o.y) / m_NodeSize;
    double bx = (b.x - o.x) / m_NodeSize, by = (b.y - o.y) / m_NodeSize;
    int x = static_cast<int>(std::floor(ax)), y = static_cast<int>(std::floor(ay));
    const int ex = static_cast<int>(std::floor(bx)), ey = static_cast<int>(std::floor(by));
    const double dx = bx - ax, dy = by - ay;
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    const double inf = 1e30;
    // tMax is the fraction of the segment at which the next cell border is crossed, tDelta the
    // fraction between borders. From 0.5 to 2.5, dx is 2, so the borders come at 0.25 and 0.75. An
    // axis without movement gets a huge value and is never stepped.
    double tMaxX = sx == 0 ? inf : ((sx > 0 ? (x + 1 - ax) : (ax - x)) / std::fabs(dx));
    double tMaxY = sy == 0 ? inf : ((sy > 0 ? (y + 1 - ay) : (ay - y)) / std::fabs(dy));
    const double tDeltaX = sx == 0 ? inf : 1.0 / std::fabs(dx);
    const double tDeltaY = sy == 0 ? inf : 1.0 / std::fabs(dy);
    // The loop tests only cells it enters, so the starting cell is tested here.
    if (!IsWalkable(x, y)) return false;
    // Bounds the walk in case rounding carries it past the end cell; crossing the grid takes fewer
    // than width + depth single steps.
    int guard = m_Width + m_Depth + 4;
    while ((x != ex || y != ey) && guard-- > 0) {
        if (std::fabs(tMaxX - tMaxY) < 1e-9) {
            // Through a corner: both side cells must be free, or the line would cut the corner.
            if (!IsWalkable(x + sx, y) || !IsWalkable(x, y + sy)) return false;
            x += sx;
            y += sy;
            tMaxX += tDeltaX;
            tMaxY += tDeltaY;
        } else if (tMaxX < tMaxY) {
            x += sx;
            tMaxX += tDeltaX;
        } else {
            y += sy;
            tMaxY += tDeltaY;
        }
        if (!IsWalkable(x, y)) return false;
    }
    return true;
}

int GridGraph::WalkableCount() const {
    return static_cast<int>(std::count(m_Walkable.begin(), m_Walkable.end(), uint8_t{1}));
}

// Shares ownership, so the graph lives at least as long as it is active. The reset callback is
// registered once; it also clears the flag, so the first SetActive after a reset registers it
// again.
void GridGraph::SetActive(std::shared_ptr<GridGraph> graph) {
    g_Active = std::move(graph);
    if (!g_Registered) {
        g_Registered = true;
        SingletonRegistry::Register([] {
            g_Active.reset();
            g_Registered = false;
        });
    }
}

// Borrowed pointer, null when no graph is set; don't keep it across a SetActive or a registry
// reset.
GridGraph* GridGraph::Active() { return g_Active.get(); }

} // namespace eng
