// Coins at the classroom desks: how amounts split into coins, the jump and its stagger, the cap
// of 100 coins per desk, and a real tap that collects (coins not yet shown vanish, shown ones
// fly to the gold counter) and sends the collect command.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "framework/audio/VLAudioManager.h"
#include "game/room/XObjectTouchHandle.h"
#include "game/room/gold/GoldFixture.h"
#include "game/room/gold/XFurnitureGoldBehaviour.h"
#include "game/room/gold/XObjectTweenFly.h"
#include "game/room/gold/XSpawnGold.h"

namespace {

constexpr int DESK = 10101;
const eng::Vec3 DESK_POS{-1.5f, -1.0f, 0.0f};
const eng::Vec3 SEAT = DESK_POS + eng::Vec3{0.0f, 0.6f, 0.0f};

class XSpawnGoldTest : public GoldFixture {
protected:
    void SetUp() override {
        GoldFixture::SetUp();
        m_Spawn = std::make_unique<XSpawnGold>();
        m_Spawn->SetDeskLocator([](int type) -> std::optional<XSpawnGold::DeskPoints> {
            if (type < 10101 || type > 10106) return std::nullopt;
            const float dx = static_cast<float>(type - 10101) * 2.0f; // apart, so taps never reach a neighbour's coins
            return XSpawnGold::DeskPoints{SEAT + eng::Vec3{dx, 0, 0}, DESK_POS + eng::Vec3{dx, 0, 0}};
        });
    }
    void TearDown() override {
        m_Spawn.reset();
        GoldFixture::TearDown();
    }
    std::unique_ptr<XSpawnGold> m_Spawn;
};

eng::GameObject* Obj(const XSpawnGold::CoinInfo& c) { return c.object.Get(); }
XFurnitureGoldBehaviour* Coin(const XSpawnGold::CoinInfo& c) {
    return Obj(c) ? Obj(c)->GetComponent<XFurnitureGoldBehaviour>() : nullptr;
}

TEST(XSpawnGoldCountTest, AmountsSplitIntoBigMiddleAndSmallCoins) {
    struct Case {
        int64_t gold;
        XSpawnGold::CoinCounts expect;
    };
    const Case cases[] = {
        {50, {0, 0, 1}},   {500, {0, 0, 5}},   {999, {0, 0, 10}},  {100, {0, 0, 1}},
        {1000, {0, 1, 4}}, {10000, {1, 0, 4}}, {12345, {1, 1, 4}}, {7801, {0, 3, 9}},
        {3333, {0, 1, 4}}, {3334, {0, 2, 4}},  {6667, {0, 3, 7}},  {20500, {1, 0, 5}},
        {101, {0, 0, 2}},  {1, {0, 0, 1}},     {0, {0, 0, 0}},     {-40, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto got = XSpawnGold::CountCoins(c.gold);
        EXPECT_EQ(got, c.expect) << c.gold << " gave " << got.big << "/" << got.middle << "/" << got.small;
    }
}

TEST_F(XSpawnGoldTest, CoinsComeBigFirstWithDistinctSizesAndJumpOutStaggered) {
    m_Spawn->Spawn(DESK, 0);
    m_Spawn->Spawn(DESK, -5);
    EXPECT_EQ(m_Spawn->TotalCoinCount(), 0u);

    m_Spawn->Spawn(DESK, 12345);
    auto coins = m_Spawn->Coins(DESK);
    ASSERT_EQ(coins.size(), 6u);
    const int assets[] = {20003, 20002, 20001, 20001, 20001, 20001};
    for (size_t i = 0; i < coins.size(); ++i) EXPECT_EQ(coins[i].assetID, assets[i]) << i;
    const float big = Coin(coins[0])->Renderer()->GetSize().x;
    const float middle = Coin(coins[1])->Renderer()->GetSize().x;
    const float small = Coin(coins[2])->Renderer()->GetSize().x;
    EXPECT_GT(big, middle * 1.2f);
    EXPECT_GT(middle, small * 1.2f);
    ASSERT_NE(Coin(coins[0])->Renderer()->GetSprite(), nullptr);
    EXPECT_EQ(Coin(coins[0])->Renderer()->GetSprite()->name, "Element-jb");

    // Each group staggers from 0: the big coin, the middle coin and the first small coin start
    // at once; small coin k starts at 0.2 k seconds.
    Frames(1);
    coins = m_Spawn->Coins(DESK);
    for (size_t i = 0; i < coins.size(); ++i) EXPECT_EQ(coins[i].shown, i <= 2) << i;
    for (const auto& c : coins) EXPECT_FALSE(c.tappable);
    EXPECT_EQ(Coin(coins[0])->Renderer()->GetSortingLayerName(), "Room");
    EXPECT_EQ(Coin(coins[0])->Renderer()->GetSortingOrder(), 1);

    // While jumping the coin rises above the seat before it falls beside the desk.
    float highest = -100.0f;
    for (int f = 0; f < 20; ++f) {
        Frames(1);
        highest = std::max(highest, Obj(m_Spawn->Coins(DESK)[2])->GetTransform()->GetPosition().y);
    }
    EXPECT_GT(highest, SEAT.y + 0.1f);

    Seconds(2.0f);
    coins = m_Spawn->Coins(DESK);
    for (const auto& c : coins) {
        EXPECT_TRUE(c.shown);
        EXPECT_TRUE(c.tappable);
        EXPECT_EQ(Coin(c)->Renderer()->GetSortingOrder(), 0);
        EXPECT_FALSE(Coin(c)->IsJumping());
        // Landed in the pile right of the desk (the locator's side), by its feet.
        EXPECT_NEAR(c.position.x, DESK_POS.x + XSpawnGold::PILE_SIDE_OFFSET, 0.2f);
        EXPECT_GE(c.position.y, DESK_POS.y + XSpawnGold::PILE_BASE_Y - 0.02f);
        EXPECT_LE(c.position.y,
                  DESK_POS.y + XSpawnGold::PILE_BASE_Y + XSpawnGold::PILE_LEVELS * XSpawnGold::PILE_LEVEL_STEP);
    }
    // A tidy pile: every coin on its own spot, each level above the one before.
    for (size_t i = 0; i < coins.size(); ++i) {
        for (size_t j = i + 1; j < coins.size(); ++j) {
            const eng::Vec3 d = coins[i].position - coins[j].position;
            EXPECT_GT(std::abs(d.x) + std::abs(d.y), 0.05f) << "coins " << i << " and " << j << " share a spot";
        }
        if (i >= XSpawnGold::PILE_COLUMNS) {
            EXPECT_GT(coins[i].position.y, coins[i - XSpawnGold::PILE_COLUMNS].position.y) << i;
        }
    }
    const auto view = m_Spawn->CoinView();
    ASSERT_EQ(view.size(), 1u);
    EXPECT_EQ(view.begin()->first, DESK);
}

TEST_F(XSpawnGoldTest, TheHundredAndFirstCoinRemovesTheOldest) {
    for (int i = 0; i < 10; ++i) m_Spawn->Spawn(DESK, 999); // 10 small coins each
    ASSERT_EQ(m_Spawn->CoinCount(DESK), 100u);
    const auto before = m_Spawn->Coins(DESK);
    m_Spawn->Spawn(DESK, 50);
    Frames(1);
    const auto after = m_Spawn->Coins(DESK);
    ASSERT_EQ(after.size(), 100u);
    EXPECT_EQ(Obj(before[0]), nullptr) << "the oldest coin is destroyed";
    EXPECT_EQ(Obj(after[0]), Obj(before[1]));
    EXPECT_NE(Obj(before[1]), nullptr);
    // Other desks keep their own hundred.
    m_Spawn->Spawn(DESK + 1, 500);
    EXPECT_EQ(m_Spawn->CoinCount(DESK + 1), 5u);
    EXPECT_EQ(m_Spawn->CoinCount(DESK), 100u);
    // A place that is no classroom desk shows nothing.
    CaptureErrors();
    m_Spawn->Spawn(20101, 500);
    EXPECT_EQ(m_Spawn->CoinCount(20101), 0u);
    EXPECT_TRUE(Logged("20101"));
}

TEST_F(XSpawnGoldTest, ATapDuringTheStaggerFliesShownCoinsDropsTheRestAndCollectsTheDesk) {
    Room().FurnitureAddGold(DESK, 999);
    const int64_t goldBefore = Main().Gold();
    m_Spawn->Spawn(DESK, 999); // 10 small coins, starting 0.2 s apart
    m_Spawn->Spawn(DESK + 1, 500);
    Seconds(0.7f); // coins 0-3 shown (0 has landed), 4-9 still waiting
    auto coins = m_Spawn->Coins(DESK);
    ASSERT_EQ(coins.size(), 10u);
    ASSERT_TRUE(coins[0].tappable);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(coins[i].shown, i < 4) << i;
    EXPECT_FALSE(coins[1].tappable) << "coin 1 is still in the air";

    TapWorld(coins[0].position);

    EXPECT_EQ(m_Spawn->CoinCount(DESK), 0u);
    EXPECT_EQ(m_Spawn->CoinCount(DESK + 1), 5u) << "other desks keep their coins";
    for (size_t i = 0; i < 10; ++i) {
        eng::GameObject* go = Obj(coins[i]);
        if (i >= 4) {
            EXPECT_EQ(go, nullptr) << "coin " << i << " was never shown and vanishes";
            continue;
        }
        ASSERT_NE(go, nullptr) << i;
        auto* b = go->GetComponent<XFurnitureGoldBehaviour>();
        EXPECT_TRUE(b->TweenFly()->IsFlying()) << i;
        EXPECT_FALSE(b->IsJumping()) << i;
        EXPECT_FALSE(b->Touch()->RaycastTarget()) << i;
        EXPECT_EQ(b->Renderer()->GetSortingLayerName(), "GameObjectFly");
        EXPECT_EQ(b->TweenFly()->Curve().P3(), GOLD_FLY);
    }
    // The collect command moved the desk's gold to the player; the sound played once.
    EXPECT_EQ(Main().Gold(), goldBefore + 999);
    EXPECT_EQ(Room().GetFurniturePo(DESK)->Gold(), 0);
    EXPECT_EQ(Count(XEvent::CB_Gold), 1);
    EXPECT_EQ(VLAudioManager::SP()->TrackedEffects().count(XSpawnGold::COLLECT_SOUND), 1u);

    // A flight takes one second and ends at the gold counter, where the coin is destroyed.
    eng::GameObject* flying = Obj(coins[1]);
    ASSERT_NE(flying, nullptr);
    Seconds(0.5f);
    ASSERT_NE(Obj(coins[1]), nullptr);
    EXPECT_GT(eng::Vec3::Distance(flying->GetTransform()->GetPosition(), coins[1].position), 0.05f);
    Seconds(0.6f);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Obj(coins[i]), nullptr) << i;

    // A tap where the coins were does nothing more.
    TapWorld(coins[0].position);
    EXPECT_EQ(Count(XEvent::CB_Gold), 1);
}

TEST_F(XSpawnGoldTest, CollectWithoutTapSendsNothingAndClearForgetsTheOldScene) {
    m_Spawn->Spawn(DESK, 500);
    Seconds(2.0f);
    m_Spawn->CollectGold(DESK); // the guide's gold step: flights only, no command
    EXPECT_EQ(m_Spawn->CoinCount(DESK), 0u);
    EXPECT_EQ(Count(XEvent::CB_Gold), 0);

    m_Spawn->Spawn(DESK, 500);
    const auto coins = m_Spawn->Coins(DESK);
    m_Spawn->Clear();
    Frames(1);
    EXPECT_EQ(m_Spawn->TotalCoinCount(), 0u);
    for (const auto& c : coins) EXPECT_EQ(Obj(c), nullptr);
}

TEST_F(XSpawnGoldTest, ACoinOutlivingItsSpawnerIgnoresTaps) {
    m_Spawn->Spawn(DESK, 100);
    Seconds(1.0f);
    const auto coin = m_Spawn->Coins(DESK).at(0);
    ASSERT_TRUE(coin.tappable);
    m_Spawn.reset();
    TapWorld(coin.position);
    EXPECT_EQ(Count(XEvent::CB_Gold), 0);
}

} // namespace
