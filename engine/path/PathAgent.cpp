/*
 * Plans a route with the shared path finder and walks the object along it, one step per update. A
 * search stores the waypoints and the index of the next one; updates advance that index and move
 * the transform in x and y. A new destination takes effect only at the next search, requested or
 * timed.
 */
#include "engine/path/PathAgent.h"

#include "engine/core/Transform.h"
#include "engine/path/GridGraph.h"
#include "engine/path/PathFinder.h"

namespace eng {

PathAgent::PathAgent() { SetWantsUpdate(true); }

GridGraph* PathAgent::Graph() const { return m_Graph ? m_Graph.get() : GridGraph::Active(); }

void PathAgent::ClearPath() {
    m_Path.clear();
    m_Next = 0;
    m_Reached = false;
    m_Partial = false;
    m_DesiredVelocity = {};
}

bool PathAgent::SearchPath() {
    ClearPath();
    m_SinceRepath = 0.0f;
    GridGraph* g = Graph();
    if (!g) return false;
    Vec3 pos = GetTransform()->GetPosition();
    PathResult r = PathFinder::Main().Find(*g, pos.XY(), m_Destination.XY());
    if (!r.found) return false;
    m_Path = std::move(r.points);
    m_Partial = r.partial;
    // Point 0 is the start itself, so walking aims at point 1; a found path holds at least two
    // points.
    m_Next = 1;
    return true;
}

float PathAgent::RemainingDistance() const {
    if (m_Path.empty()) return 0.0f;
    Vec2 p = GetTransform()->GetPosition().XY();
    float d = 0.0f;
    for (size_t i = m_Next; i < m_Path.size(); ++i) {
        d += Vec2::Distance(p, m_Path[i]);
        p = m_Path[i];
    }
    return d;
}

void PathAgent::Update(float dt) {
    m_DesiredVelocity = {};
    if (m_Path.empty() || m_Reached || !m_CanMove) return;
    if (m_RepathRate > 0.0f) {
        m_SinceRepath += dt;
        // A failed re-plan has already cleared the path, so the agent stops here.
        if (m_SinceRepath >= m_RepathRate && !SearchPath()) return;
    }
    Transform* t = GetTransform();
    Vec3 pos3 = t->GetPosition();
    Vec2 pos = pos3.XY();
    float budget = m_MaxSpeed * dt;
    Vec2 heading;
    // One step may pass several waypoints: with a budget of 1 and legs of 0.3 and 2, the remaining
    // 0.7 goes into the second leg.
    while (m_Next < m_Path.size()) {
        Vec2 to = m_Path[m_Next] - pos;
        float d = to.Length();
        if (d > 1e-6f) heading = to / d;
        if (d <= budget) {
            pos = m_Path[m_Next];
            budget -= d;
            ++m_Next;
            continue;
        }
        pos += heading * budget;
        break;
    }
    t->SetPosition(Vec3{pos.x, pos.y, pos3.z});
    m_DesiredVelocity = Vec3{heading.x * m_MaxSpeed, heading.y * m_MaxSpeed, 0.0f};
    const bool atEnd = m_Next >= m_Path.size() || Vec2::Distance(pos, m_Path.back()) <= m_EndReachedDistance;
    if (atEnd && !m_Partial) {
        m_Reached = true;
        if (m_OnTargetReached) {
            // The copy keeps the running function alive if the callback sets another one.
            auto cb = m_OnTargetReached;
            cb();
        }
    }
}

} // namespace eng
