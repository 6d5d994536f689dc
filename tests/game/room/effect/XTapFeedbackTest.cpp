// What a finger gets back in the real room: a tap on the floor shows a ring where it landed (and
// takes nothing from a monster or a coin), a tap on a seated monster squashes it and a critical
// one bursts; a coin is big enough to see and a tap a little off a coin still collects the pile.
#include "game/room/monster/MonsterFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Collider2D.h"

#include "engine/render/SpriteRenderer.h"
#include "game/room/effect/XTapEffects.h"
#include "game/room/gold/XFurnitureGoldBehaviour.h"
#include "game/room/gold/XSpawnGold.h"
#include "game/room/monster/XMonsterBehaviour.h"

namespace {

class XTapFeedbackTest : public MonsterFixture {
protected:
    static std::vector<eng::GameObject*> Roots(const std::string& name) {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* go : eng::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (go->GetName() == name) out.push_back(go);
        return out;
    }
    static XEmptyTap* Catcher() {
        eng::GameObject* go = eng::GameObject::Find("EmptyTap");
        return go ? go->GetComponent<XEmptyTap>() : nullptr;
    }
    static int Rings() {
        int n = 0;
        for (eng::GameObject* go : Roots("EmptyTapRing")) n += go->IsActiveInHierarchy();
        return n;
    }
};

TEST_F(XTapFeedbackTest, AnEmptyTapRingsWhereItLandsAndATapOnAMonsterDoesNot) {
    XMonster* m = SeatedMonster(LONG_MONSTER, DESK, 0);
    ASSERT_NE(m, nullptr);
    Frames(2);
    XEmptyTap* catcher = Catcher();
    ASSERT_NE(catcher, nullptr);

    const eng::Vec3 floor{0.0f, -3.0f, 0.0f}; // the aisle, clear of the desks and the dock
    TapWorld(floor);
    EXPECT_EQ(catcher->Count(), 1);
    auto rings = Roots("EmptyTapRing");
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_NEAR(rings[0]->GetTransform()->GetPosition().x, floor.x, 0.02f);
    EXPECT_NEAR(rings[0]->GetTransform()->GetPosition().y, floor.y, 0.02f);
    Frames(static_cast<int>(XTapEffects::RING_SECONDS / DT) + 3);
    EXPECT_EQ(Rings(), 0) << "the ring goes by itself";

    // The monster takes its own tap: no ring, a squash.
    TapWorld(m->MonsterBehaviour()->Renderer()->GetTransform()->GetPosition());
    EXPECT_EQ(catcher->Count(), 1);
    EXPECT_EQ(Rings(), 0);
    const eng::Vec3 s = m->MonsterBehaviour()->Renderer()->GetTransform()->GetLocalScale();
    EXPECT_LT(s.y, 1.0f) << "squashed";
}

TEST_F(XTapFeedbackTest, ACriticalBurstIsBiggerTheHigherTheLevelAndANormalTapHasNone) {
    EXPECT_EQ(XTapEffects::Burst({0, 0, 0}, XTapEffects::NORMAL_LEVEL), nullptr);
    size_t last = 0;
    for (int level = 0; level < XTapEffects::NORMAL_LEVEL; ++level) {
        eng::GameObject* burst = XTapEffects::Burst({0, 0, 0}, level);
        ASSERT_NE(burst, nullptr);
        const size_t pieces = burst->GetComponentsInChildren<eng::SpriteRenderer>(true).size();
        EXPECT_GT(pieces, last) << level;
        last = pieces;
    }
    Frames(static_cast<int>(XTapEffects::BURST_SECONDS / DT) + 3);
    EXPECT_TRUE(Roots("CritBurst").empty());
}

TEST_F(XTapFeedbackTest, CoinsAreBigEnoughAndATapBesideACoinStillCollectsThePile) {
    Record(XEvent::UD_FurnitureCollectGold);
    XSpawnGold* gold = GM()->SpawnGold();
    gold->Spawn(DESK, 12345); // big, middle and small coins
    Frames(120);
    const auto coins = gold->Coins(DESK);
    ASSERT_FALSE(coins.empty());
    for (const auto& c : coins) {
        auto* r = c.object->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_GE(r->GetSize().x * 100.0f, 36.0f) << "asset " << c.assetID;
        auto* hit = c.object->GetComponent<eng::CircleCollider2D>();
        ASSERT_NE(hit, nullptr);
        EXPECT_GE(hit->GetRadius() * 200.0f, 48.0f) << "asset " << c.assetID;
    }
    // 20 reference pixels right of the outermost coin: still the pile.
    eng::Vec3 edge = coins.front().position;
    for (const auto& c : coins) edge.x = std::max(edge.x, c.position.x);
    TapWorld(edge + eng::Vec3{0.2f, 0.0f, 0.0f});
    EXPECT_EQ(Count(XEvent::UD_FurnitureCollectGold), 1);
}

} // namespace
