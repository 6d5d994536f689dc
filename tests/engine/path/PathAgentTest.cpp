#include <gtest/gtest.h>

#include "support/EngineState.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "engine/path/GridGraph.h"
#include "engine/path/GridObstacle.h"
#include "engine/path/PathAgent.h"
#include "engine/path/PathFinder.h"

namespace {

class PathAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        // 10 × 5 units of room in half-unit cells, centred on the origin.
        m_Graph = std::make_shared<eng::GridGraph>(20, 10, 0.5f, eng::Vec2{0.0f, 0.0f});
        eng::GridGraph::SetActive(m_Graph);
    }
    void TearDown() override { Clean(); }
    static void Clean() { ResetEngineState(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Application::Get().RunFrame(1.0f / 30.0f);
    }
    bool Walkable(eng::Vec2 p) const {
        int x, y;
        m_Graph->WorldToNode(p, x, y);
        return m_Graph->IsWalkable(x, y);
    }
    std::shared_ptr<eng::GridGraph> m_Graph;
};

TEST_F(PathAgentTest, AgentWalksAroundAWallAndReportsArrivalOnce) {
    // A wall from the floor up to 1.5 units below the ceiling, across the middle of the room.
    auto* wall = eng::GameObject::Create("wall");
    wall->GetTransform()->SetPosition({0.0f, -0.75f, 0.0f});
    wall->AddComponent<eng::GridObstacle>(eng::Vec2{0.9f, 3.6f});
    m_Graph->Scan();
    EXPECT_FALSE(Walkable({0.0f, -1.0f}));
    EXPECT_TRUE(Walkable({0.0f, 1.8f}));

    auto* monster = eng::GameObject::Create("monster");
    monster->GetTransform()->SetPosition({-3.0f, -1.5f, 0.5f});
    auto* agent = monster->AddComponent<eng::PathAgent>();
    agent->SetMaxSpeed(3.0f);
    int arrivals = 0;
    agent->SetOnTargetReached([&] { ++arrivals; });
    agent->SetDestination({3.0f, -1.5f, 0.0f});
    ASSERT_TRUE(agent->SearchPath());
    EXPECT_FALSE(agent->IsPathPartial());
    float highest = -10.0f;
    bool wentLeftToRight = true;
    float lastX = -3.0f;
    for (int i = 0; i < 150 && arrivals == 0; ++i) {
        Frames(1);
        eng::Vec3 p = monster->GetTransform()->GetPosition();
        EXPECT_TRUE(Walkable(p.XY())) << p.x << "," << p.y;
        highest = std::max(highest, p.y);
        if (p.x < lastX - 1e-4f) {
            wentLeftToRight = false;
            ADD_FAILURE() << "back from " << lastX << " to " << p.x << "," << p.y;
        }
        lastX = p.x;
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_GT(highest, 1.0f); // over the top of the wall
    EXPECT_TRUE(wentLeftToRight);
    EXPECT_EQ(monster->GetTransform()->GetPosition(), (eng::Vec3{3.0f, -1.5f, 0.5f}));
    Frames(30);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(agent->DesiredVelocity(), eng::Vec3{});

    // A new search from the goal to the goal arrives at once, and reports once more.
    ASSERT_TRUE(agent->SearchPath());
    Frames(2);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(PathAgentTest, CanMoveSwitchStopsAndResumesAndVelocityShowsTheWay) {
    auto* monster = eng::GameObject::Create("monster");
    monster->GetTransform()->SetPosition({2.0f, 0.0f, 0.0f});
    auto* agent = monster->AddComponent<eng::PathAgent>();
    agent->SetMaxSpeed(1.5f);
    agent->SetDestination({-2.0f, 0.0f, 0.0f});
    agent->SearchPath();
    Frames(3);
    EXPECT_LT(agent->DesiredVelocity().x, 0.0f); // walking left
    EXPECT_NEAR(agent->DesiredVelocity().x, -1.5f, 1e-4);
    agent->SetCanMove(false);
    eng::Vec3 stopped = monster->GetTransform()->GetPosition();
    Frames(10);
    EXPECT_EQ(monster->GetTransform()->GetPosition(), stopped);
    EXPECT_EQ(agent->DesiredVelocity(), eng::Vec3{});
    agent->SearchPath();
    agent->SetCanMove(true);
    Frames(5);
    EXPECT_NEAR(monster->GetTransform()->GetPosition().x, stopped.x - 1.5f * 5.0f / 30.0f, 1e-3);
}

TEST_F(PathAgentTest, UnreachableGoalGivesAPartialPathAndNoArrival) {
    m_Graph->MarkRect({0.6f, -2.5f, 0.3f, 5.0f}, true); // a full-height wall: the column at x 0.75
    m_Graph->Scan();
    auto* monster = eng::GameObject::Create("monster");
    monster->GetTransform()->SetPosition({-2.0f, 0.0f, 0.0f});
    auto* agent = monster->AddComponent<eng::PathAgent>();
    agent->SetMaxSpeed(5.0f);
    int arrivals = 0;
    agent->SetOnTargetReached([&] { ++arrivals; });
    agent->SetDestination({3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SearchPath());
    EXPECT_TRUE(agent->IsPathPartial());
    Frames(60);
    EXPECT_EQ(arrivals, 0);
    EXPECT_NEAR(monster->GetTransform()->GetPosition().x, 0.25f, 1e-4); // the last free column
    // Unmarking and rescanning opens the way.
    m_Graph->MarkRect({0.6f, -2.5f, 0.3f, 5.0f}, false);
    m_Graph->Scan();
    agent->SearchPath();
    Frames(60);
    EXPECT_EQ(arrivals, 1);
}

TEST(PathFinderTest, PathsAreSmoothDeterministicAndNeverCutCorners) {
    eng::GridGraph g(8, 8, 1.0f, {4.0f, 4.0f}); // cells are unit squares from (0, 0)
    eng::PathFinder finder;
    // Open floor: smoothing leaves the straight line.
    auto open = finder.Find(g, {0.5f, 0.5f}, {7.5f, 6.5f});
    ASSERT_TRUE(open.found);
    EXPECT_EQ(open.points, (std::vector<eng::Vec2>{{0.5f, 0.5f}, {7.5f, 6.5f}}));
    // Two cells touching at a corner: the diagonal between them is closed.
    g.SetMarked(3, 3, true);
    g.SetMarked(4, 4, true);
    auto raw = finder.Find(g, {3.5f, 4.5f}, {4.5f, 3.5f}, false);
    ASSERT_TRUE(raw.found);
    EXPECT_FALSE(raw.partial);
    // Both side cells are blocked, so the way goes round the pair instead of between them.
    EXPECT_GT(raw.points.size(), 4u);
    for (size_t i = 1; i < raw.points.size(); ++i) EXPECT_TRUE(g.LineOfSight(raw.points[i - 1], raw.points[i])) << i;
    EXPECT_FALSE(g.LineOfSight({3.5f, 4.5f}, {4.5f, 3.5f}));
    // Same question, same answer.
    auto again = finder.Find(g, {3.5f, 4.5f}, {4.5f, 3.5f}, false);
    EXPECT_EQ(again.points, raw.points);
    // A goal inside a blocked cell is reached from the nearest free one.
    auto into = finder.Find(g, {0.5f, 0.5f}, {3.4f, 3.4f});
    ASSERT_TRUE(into.found);
    EXPECT_EQ(into.points.back(), (eng::Vec2{3.4f, 3.4f}));
    // Every smoothed leg is clear.
    g.MarkRect({2.0f, 0.0f, 1.0f, 6.0f}, true);
    auto around = finder.Find(g, {0.5f, 0.5f}, {5.5f, 0.5f});
    ASSERT_TRUE(around.found);
    for (size_t i = 1; i < around.points.size(); ++i)
        EXPECT_TRUE(g.LineOfSight(around.points[i - 1], around.points[i])) << i;
    EXPECT_GE(around.points.size(), 3u);
}

} // namespace
