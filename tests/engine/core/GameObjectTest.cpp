/*
 * Drives game objects and components through creation, activation, destruction, parenting and tag
 * lookup, and compares the order of callbacks with an expected list. A recording component appends
 * each callback to one global trace. No main loop runs here: a test advances time by calling the
 * frame helper, or runs the destroy pass alone to see its effect. The scene manager is global
 * state too, so it is reset before and after each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

std::vector<std::string> g_Trace;

class Recorder : public eng::Component {
public:
    explicit Recorder(std::string name, bool wantsUpdate = false) : m_Name(std::move(name)), m_Wants(wantsUpdate) {}

protected:
    void Awake() override {
        g_Trace.push_back(m_Name + ".Awake");
        // Updates are opt-in: a recorder built without the flag gets Start but leaves no Update in
        // the trace.
        if (m_Wants) SetWantsUpdate(true);
    }
    void OnEnable() override { g_Trace.push_back(m_Name + ".OnEnable"); }
    void Start() override { g_Trace.push_back(m_Name + ".Start"); }
    void Update(float) override { g_Trace.push_back(m_Name + ".Update"); }
    void OnDisable() override { g_Trace.push_back(m_Name + ".OnDisable"); }
    void OnDestroy() override { g_Trace.push_back(m_Name + ".OnDestroy"); }

private:
    std::string m_Name;
    bool m_Wants;
};

class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::Reset();
        // Cleared after the reset, so that nothing recorded while old objects go away can reach
        // the new test.
        g_Trace.clear();
    }
    void TearDown() override { eng::SceneManager::Reset(); }
    // The order matters: Start comes before the first Update, and destroyed objects go last, after
    // the updates of the same frame.
    static void Frame() {
        eng::SceneManager::RunPendingStarts();
        eng::SceneManager::RunUpdates(0.016f);
        eng::SceneManager::RunDestroyPass();
    }
};

TEST_F(GameObjectTest, LifecycleRunsInOrderAndStartWaitsForTheFrame) {
    auto* go = eng::GameObject::Create("a");
    go->AddComponent<Recorder>("r", true);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(GameObjectTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* parent = eng::GameObject::Create("p");
    // Deactivated before the child exists, so the component is added under an inactive parent and
    // even its Awake has to wait.
    parent->SetActive(false);
    auto* child = eng::GameObject::Create("c", parent);
    child->AddComponent<Recorder>("r");
    Frame();
    EXPECT_TRUE(g_Trace.empty());
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    parent->SetActive(true);
    Frame();
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start"}));
    parent->SetActive(false);
    EXPECT_EQ(g_Trace.back(), "r.OnDisable");
}

TEST_F(GameObjectTest, DestroyTakesEffectAtEndOfFrameAndTakesChildren) {
    auto* parent = eng::GameObject::Create("p");
    auto* child = eng::GameObject::Create("c", parent);
    child->AddComponent<Recorder>("child");
    eng::Ref<eng::GameObject> parentRef(parent);
    eng::Ref<eng::GameObject> childRef(child);
    eng::Destroy(parent);
    EXPECT_TRUE(parentRef) << "still alive until the destroy pass";
    EXPECT_TRUE(parent->IsDestroying());
    eng::SceneManager::RunDestroyPass();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_EQ(g_Trace,
              (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(eng::SceneManager::ObjectCount(), 0u);
}

TEST_F(GameObjectTest, DestroyingAComponentKeepsTheObject) {
    auto* go = eng::GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("r", true);
    eng::Ref<Recorder> ref(r);
    eng::Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr) << "a dying component is no longer found";
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_NE(go->GetTransform(), nullptr);
    // The updates ran before the destroy pass in that frame, so a count of zero shows that a dying
    // component is skipped, not that it was already gone.
    EXPECT_EQ(std::count(g_Trace.begin(), g_Trace.end(), "r.Update"), 0);
}

TEST_F(GameObjectTest, WorldTransformFollowsParent) {
    auto* parent = eng::GameObject::Create("p");
    parent->GetTransform()->SetLocalPosition({1, 2, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    parent->GetTransform()->SetLocalRotation(90.0f);
    auto* child = eng::GameObject::Create("c", parent);
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: local (1, 0) doubles to (2, 0), turns by 90 degrees
    // to (0, 2), and moves by (1, 2) to (1, 4).
    eng::Vec3 w = child->GetTransform()->GetPosition();
    EXPECT_NEAR(w.x, 1.0f, 1e-5f);
    EXPECT_NEAR(w.y, 4.0f, 1e-5f);
    // Reparenting with world position kept.
    child->GetTransform()->SetParent(nullptr);
    // Without a parent, local values are world values, so they take over the 4 and the inherited
    // scale of 2.
    EXPECT_NEAR(child->GetTransform()->GetLocalPosition().y, 4.0f, 1e-5f);
    EXPECT_NEAR(child->GetTransform()->GetLocalScale().x, 2.0f, 1e-5f);
    // A cycle is refused.
    parent->GetTransform()->SetParent(child->GetTransform());
    child->GetTransform()->SetParent(parent->GetTransform());
    EXPECT_EQ(child->GetTransform()->GetParent(), nullptr);
}

TEST_F(GameObjectTest, FindWithTagSkipsInactiveAndDying) {
    auto* a = eng::GameObject::Create("a");
    auto* b = eng::GameObject::Create("b");
    a->SetTag("MainCamera");
    b->SetTag("MainCamera");
    a->SetActive(false);
    EXPECT_EQ(eng::GameObject::FindWithTag("MainCamera"), b);
    eng::Destroy(b);
    EXPECT_EQ(eng::GameObject::FindWithTag("MainCamera"), nullptr);
    // With a active again both objects carry the tag, but b is still waiting for the destroy pass,
    // so only one is found.
    a->SetActive(true);
    EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("MainCamera").size(), 1u);
}

TEST_F(GameObjectTest, OnDestroyMayDestroyOthersInTheSamePass) {
    struct Chain : eng::Component {
        eng::GameObject* other = nullptr;
        // Runs in the middle of the destroy pass, so the queue grows while it is being worked
        // through. The single pass below must still take b.
        void OnDestroy() override { eng::Destroy(other); }
    };
    auto* a = eng::GameObject::Create("a");
    auto* b = eng::GameObject::Create("b");
    a->AddComponent<Chain>()->other = b;
    eng::Ref<eng::GameObject> bRef(b);
    eng::Destroy(a);
    eng::SceneManager::RunDestroyPass();
    EXPECT_FALSE(bRef);
}

} // namespace
