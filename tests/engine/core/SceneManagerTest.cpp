/*
 * Checks how loading a scene replaces the active one and what survives it. Two scenes are
 * registered with builders that each create one named object, so finding that object tells which
 * scene was built. A load takes two steps: the request is only noted, and the switch happens when
 * the pending load is processed, which the tests call by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::Reset();
        eng::SceneManager::RegisterScene("One", [](eng::Scene&) { eng::GameObject::Create("one-object"); });
        eng::SceneManager::RegisterScene("Two", [](eng::Scene&) { eng::GameObject::Create("two-object"); });
    }
    void TearDown() override { eng::SceneManager::Reset(); }
};

TEST_F(SceneManagerTest, SingleModeLoadReplacesSceneButKeepsSurvivors) {
    auto* keeper = eng::GameObject::Create("keeper");
    eng::SceneManager::DontDestroyOnLoad(keeper);
    eng::Ref<eng::GameObject> keeperRef(keeper);
    std::vector<std::pair<std::string, std::string>> changes;
    eng::SceneManager::AddActiveSceneChanged([&](eng::Scene* o, eng::Scene* n) {
        // Both scenes must still be readable here, the old one included. The first load also
        // reports a change, from the untitled scene present after a reset, hence two entries in
        // the end.
        changes.emplace_back(o->GetName(), n->GetName());
        EXPECT_NE(eng::GameObject::Find(n->GetName() == "One" ? "one-object" : "two-object"), nullptr)
            << "the new scene is built before the notification";
    });
    ASSERT_TRUE(eng::SceneManager::LoadScene("One"));
    EXPECT_EQ(eng::GameObject::Find("one-object"), nullptr) << "loading waits for the end of the frame";
    eng::SceneManager::ProcessPendingLoad();
    eng::Ref<eng::GameObject> one(eng::GameObject::Find("one-object"));
    ASSERT_TRUE(one);
    eng::SceneManager::LoadScene("Two");
    eng::SceneManager::ProcessPendingLoad();
    EXPECT_FALSE(one);
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(eng::GameObject::Find("two-object"), nullptr);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], (std::pair<std::string, std::string>{"One", "Two"}));
}

TEST_F(SceneManagerTest, UnknownSceneIsRefused) {
    EXPECT_FALSE(eng::SceneManager::LoadScene("Nowhere"));
    // A refused request must leave nothing pending, so processing changes nothing.
    eng::SceneManager::ProcessPendingLoad();
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->GetName(), "Untitled");
}

TEST_F(SceneManagerTest, ChildCreatedUnderSurvivorSurvivesToo) {
    auto* keeper = eng::GameObject::Create("keeper");
    eng::SceneManager::DontDestroyOnLoad(keeper);
    // Never marked as a survivor itself: it joins the persistent scene through its parent, and
    // that alone keeps it through the load.
    auto* child = eng::GameObject::Create("child", keeper);
    EXPECT_EQ(child->GetScene(), eng::SceneManager::GetPersistentScene());
    eng::Ref<eng::GameObject> childRef(child);
    eng::SceneManager::LoadScene("One");
    eng::SceneManager::ProcessPendingLoad();
    EXPECT_TRUE(childRef);
}

} // namespace
