// The room scene against the shipped content: every furniture figure has an anchor, the fly
// targets and the door exist, and a real figure builds with its atlas sprite and hidden extras.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/path/GridGraph.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/VLAssetsMananger.h"
#include "game/launch/AppLoad.h"
#include "game/room/XGameBehaviour.h"
#include "game/room/furniture/XFurnitureTag.h"
#include "game/room/scene/XFigurePrefabs.h"
#include "game/room/scene/XRoomScene.h"

namespace {

// Checks the room scene and the figure builder against the assets in the source tree. The fixture
// clears singletons, scenes, application state and prefabs around each test, because all of these
// are process-wide and would leak from one test into the next. One test loads the scene and looks
// up an anchor for each furniture type found in the figure files; the other builds a single figure
// directly from its text and inspects the resulting children.
class XRoomSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SingletonRegistry::ResetAll();
        eng::SceneManager::Reset();
        eng::Application::Get().Reset();
        eng::Prefabs::Clear();
        // The resource root is global too, so the old one is kept here and put back in TearDown;
        // otherwise later tests in the same run would resolve paths against this one's folder.
        m_OldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
        AppLoad::LoadResConfig("GlobalAssets");
    }
    void TearDown() override {
        eng::SceneManager::Reset();
        eng::SingletonRegistry::ResetAll();
        eng::Prefabs::Clear();
        eng::Resources::SetRoot(m_OldRoot);
    }
    std::string m_OldRoot;
};

TEST_F(XRoomSceneTest, EveryFurnitureFigureHasItsAnchorAndTheHudTargetsExist) {
    XRoomScene::Register();
    ASSERT_TRUE(eng::SceneManager::LoadScene(XRoomScene::NAME));
    // The test has no main loop, so it processes the pending load itself before looking for any
    // scene object.
    eng::SceneManager::ProcessPendingLoad();

    std::set<int> anchors;
    // insert reports false for a type already in the set, so a duplicate is named here instead of
    // only lowering the count below.
    for (int t : XRoomScene::FurnitureTypes()) EXPECT_TRUE(anchors.insert(t).second) << "duplicate anchor " << t;
    EXPECT_EQ(anchors.size(), 29u);

    auto* roomGo = eng::GameObject::Find("Room");
    ASSERT_NE(roomGo, nullptr);
    auto* room = roomGo->GetComponent<XGameBehaviour>();
    ASSERT_NE(room, nullptr);
    // Every furniture figure the content ships names a slot the scene anchors, office pieces in
    // the right half.
    int figures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MS_SOURCE_DIR) + "/assets/figures")) {
        std::ifstream in(entry.path());
        // With exceptions off, bad JSON yields a discarded value; such files and figures without a
        // furnitureType are skipped.
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.contains("furnitureType")) continue;
        const int type = j["furnitureType"].get<int>();
        auto* tf = room->GetFurnitureTransform(type);
        ASSERT_NE(tf, nullptr) << entry.path() << " type " << type;
        // Both sides are booleans that must agree. The half width is 3.2 units (640 pixels at 100
        // per unit), so type 20101 must stand at or right of the office's left edge and type 10102
        // left of it.
        EXPECT_EQ(tf->GetPosition().x >= XRoomScene::OFFICE_X - 3.2f, type >= 20000) << type;
        ++figures;
    }
    // Since the loop skips files silently, this floor keeps the test from passing when few or no
    // figures were read.
    EXPECT_GT(figures, 100);
    EXPECT_EQ(room->GetFurnitureTag(99999), nullptr);

    for (const char* tag : {"GoldFly", "PrestigeFly", "ItemFly", "MainCamera"})
        EXPECT_NE(eng::GameObject::FindWithTag(tag), nullptr) << tag;
    // The door stands in the classroom and monsters can reach the floor below it.
    eng::Vec3 door = room->ClassroomDoorPoint();
    EXPECT_LT(std::abs(door.x), 3.2f);
    ASSERT_NE(room->PathGraph(), nullptr);
    EXPECT_GT(room->PathGraph()->WalkableCount(), 0);
}

TEST_F(XRoomSceneTest, ADeskFigureBuildsWithItsSpriteAndHiddenBookAndMarker) {
    ASSERT_GT(XFigurePrefabs::RegisterAll(), 0);
    // The crystal desk: drawn from its parts, with its icon as an emblem on the front.
    auto text = eng::Resources::LoadText("figures/60004");
    ASSERT_TRUE(text.has_value());
    eng::GameObject* desk = XFigurePrefabs::Build(*text, "figures/60004", nullptr);
    ASSERT_NE(desk, nullptr);
    auto* body = desk->GetTransform()->FindChild("Body");
    ASSERT_NE(body, nullptr);
    auto* r = body->GetGameObject()->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->GetSprite(), nullptr);
    EXPECT_EQ(r->GetSprite()->name, "F10101003");
    EXPECT_EQ(r->GetSortingLayerName(), "Room");
    EXPECT_FLOAT_EQ(r->GetSize().x, 0.3f);
    EXPECT_TRUE(r->IsDepthSorted());
    auto* part = desk->GetTransform()->FindChild("Part0");
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->GetGameObject()->GetComponent<eng::SpriteRenderer>(), nullptr);

    auto* book = desk->GetTransform()->FindChild("book");
    ASSERT_NE(book, nullptr);
    // FindChild also returns inactive children, so a hidden extra must exist and have its own
    // active flag off.
    EXPECT_FALSE(book->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(book->GetGameObject()->GetLayer(), eng::Layers::NameToLayer("RenovateHide"));
    auto* marker = desk->GetTransform()->FindChild("upgradeMarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->GetGameObject()->IsActiveSelf());

    // Malformed text must give null, not an exception or a half-built object.
    EXPECT_EQ(XFigurePrefabs::Build("{not json", "broken", nullptr), nullptr);
}

} // namespace
