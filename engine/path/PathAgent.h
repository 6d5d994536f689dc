// A path-following agent: a component that walks its object (x and y of its world position) along
// a path on a grid graph at up to its maximum speed. SetDestination stores the goal; SearchPath
// plans at once (synchronously, deterministic); the agent moves while its can-move switch is on.
// When it reaches the end of a complete path the reached-target callback runs once (again only
// after a new search). A partial path (goal out of reach) is walked but never reports arrival.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class GridGraph;

class PathAgent : public Component {
public:
    PathAgent();

    // Null: the active graph.
    void SetGraph(std::shared_ptr<GridGraph> graph) { m_Graph = std::move(graph); }
    GridGraph* Graph() const;

    void SetDestination(Vec3 destination) { m_Destination = destination; }
    Vec3 Destination() const { return m_Destination; }
    // Plans from the current position to the destination; false when no walkable cell exists.
    bool SearchPath();
    void SetCanMove(bool canMove) { m_CanMove = canMove; }
    bool CanMove() const { return m_CanMove; }
    void SetMaxSpeed(float unitsPerSecond) { m_MaxSpeed = unitsPerSecond < 0.0f ? 0.0f : unitsPerSecond; }
    float MaxSpeed() const { return m_MaxSpeed; }
    void SetEndReachedDistance(float d) { m_EndReachedDistance = d; }
    // Seconds between automatic re-plans while walking (0: only on request, the default).
    void SetRepathRate(float seconds) { m_RepathRate = seconds; }

    // The velocity the agent wants this frame (zero when stopped, arrived or without a path).
    Vec3 DesiredVelocity() const { return m_DesiredVelocity; }
    bool HasPath() const { return !m_Path.empty(); }
    bool IsPathPartial() const { return m_Partial; }
    bool ReachedDestination() const { return m_Reached; }
    const std::vector<Vec2>& Path() const { return m_Path; }
    float RemainingDistance() const;

    void SetOnTargetReached(std::function<void()> callback) { m_OnTargetReached = std::move(callback); }
    // Drops the path (the agent stands still until the next search).
    void ClearPath();

protected:
    void Update(float dt) override;

private:
    std::shared_ptr<GridGraph> m_Graph;
    Vec3 m_Destination;
    bool m_CanMove = true;
    float m_MaxSpeed = 1.0f;
    float m_EndReachedDistance = 0.02f;
    float m_RepathRate = 0.0f;
    float m_SinceRepath = 0.0f;
    std::vector<Vec2> m_Path;
    size_t m_Next = 0;
    bool m_Partial = false;
    bool m_Reached = false;
    Vec3 m_DesiredVelocity;
    std::function<void()> m_OnTargetReached;
};

} // namespace eng
