// Coins at a real classroom desk of the room scene: they jump from the desk's seat and land to
// the right of the desk, the game manager shows saved desk gold at start, and a tap collects it.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/config/XDBConfigManager.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XFurnitureFactroy.h"
#include "game/room/gold/GoldFixture.h"
#include "game/room/gold/XFurnitureGoldBehaviour.h"
#include "game/room/gold/XObjectTweenFly.h"
#include "game/room/gold/XSpawnGold.h"
#include "game/room/scene/XRoomScene.h"

namespace {

class XSpawnGoldDeskTest : public GoldFixture {
protected:
    XSpawnGoldDeskTest() { m_BuildScene = false; }
    void LoadTables() override {
        LoadAssets();
        XDBConfigManager::Init();
        AppLoad::LoadDBConfig();
    }
    void SetUp() override {
        GoldFixture::SetUp();
        XFurnitureFactroy::Init();
        XRoomScene::Register();
    }
    // Loads the room scene as the game does; the director's input module and raycaster come along.
    void LoadRoom() {
        ASSERT_TRUE(eng::SceneManager::LoadScene(XRoomScene::NAME));
        eng::SceneManager::ProcessPendingLoad();
        eng::GameObject::Create("VLDirectorGo")->AddComponent<VLInputModule>();
        eng::Camera::Main()->GetGameObject()->AddComponent<VL2DRaycaster>()->SetMaxRayIntersections(64);
        Frames(2); // the room component starts the game manager
    }
};

TEST_F(XSpawnGoldDeskTest, CoinsJumpFromTheSeatAndLandBesideTheDesk) {
    LoadRoom();
    const XFurnitureVo* vo = XFurnitureVoCfgMgr::SP()->GetConfig(10101001);
    ASSERT_NE(vo, nullptr);
    XGameManager::SP()->CreateFurniture(*vo);
    Frames(1);
    XClassroomDesk* desk = XGameManager::SP()->GetClassroomDesk(10101);
    ASSERT_NE(desk, nullptr);
    XSpawnGold spawn;
    spawn.Spawn(10101, 1000); // one middle coin and four small ones
    auto coins = spawn.Coins(10101);
    ASSERT_EQ(coins.size(), 5u);
    for (const auto& c : coins) EXPECT_EQ(c.position, desk->MonsterPosition());
    Seconds(2.0f);
    coins = spawn.Coins(10101);
    for (const auto& c : coins) {
        EXPECT_TRUE(c.tappable);
        // Desk 10101 stands left of the aisle: its pile lies on its right, by its feet.
        EXPECT_NEAR(c.position.x, desk->Position().x + XSpawnGold::PILE_SIDE_OFFSET, 0.2f);
        EXPECT_GE(c.position.y, desk->Position().y + XSpawnGold::PILE_BASE_Y - 0.02f);
        EXPECT_LE(c.position.y, desk->Position().y + 0.5f);
    }
    spawn.CollectGold(10101);
    EXPECT_EQ(spawn.CoinCount(10101), 0u);
    // The scene's own counter, under the camera, is where they fly.
    eng::GameObject* counter = eng::GameObject::FindWithTag("GoldFly");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(coins[0].object->GetComponent<XFurnitureGoldBehaviour>()->TweenFly()->Curve().P3(),
              counter->GetTransform()->GetPosition());
}

TEST_F(XSpawnGoldDeskTest, SavedDeskGoldShowsAtStartAndATapOnACoinCollectsIt) {
    Room().FurnitureAddGold(10101, 1500);
    LoadRoom();
    XSpawnGold* spawn = XGameManager::SP()->SpawnGold();
    ASSERT_NE(spawn, nullptr);
    auto coins = spawn->Coins(10101);
    ASSERT_EQ(coins.size(), 6u); // one middle coin, five small ones
    EXPECT_EQ(coins[0].assetID, XSpawnGold::ASSET_MIDDLE);
    Seconds(2.0f);
    coins = spawn->Coins(10101);
    ASSERT_TRUE(coins.back().tappable);
    const int64_t before = Main().Gold();
    TapWorld(coins.back().position);
    EXPECT_EQ(spawn->CoinCount(10101), 0u);
    EXPECT_EQ(Main().Gold(), before + 1500);
    EXPECT_EQ(Room().GetFurniturePo(10101)->Gold(), 0);
    Seconds(1.1f);
    for (const auto& c : coins) EXPECT_EQ(c.object.Get(), nullptr);
}

} // namespace
