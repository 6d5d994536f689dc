// Reward icons: ten gold or prestige icons or one item icon from the materials atlas, thrown from
// around a point to their HUD counter, each destroyed as it lands after running its action; and
// the flight itself ending exactly at its target on the fly sorting layer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/room/gold/GoldFixture.h"
#include "game/room/gold/XItemFly.h"
#include "game/room/gold/XObjectTweenFly.h"
#include "game/room/gold/XSpawnItemFly.h"

namespace {

using XSpawnItemFlyTest = GoldFixture;
using XObjectTweenFlyTest = GoldFixture;

std::vector<eng::GameObject*> Icons() { return eng::GameObject::FindGameObjectsWithTag("Untagged"); }

std::vector<XObjectTweenFly*> Flights() {
    std::vector<XObjectTweenFly*> out;
    for (eng::GameObject* go : Icons())
        if (auto* f = go->GetComponent<XObjectTweenFly>()) out.push_back(f);
    return out;
}

TEST_F(XSpawnItemFlyTest, GoldAndPrestigeThrowTenIconsAndItemsOneToTheirCounters) {
    XSpawnItemFly spawn;
    const eng::Vec3 from{0.5f, -1.0f, 0.0f};
    int arrived = 0;
    spawn.GoldFly("WElement-jb", from, [&] { ++arrived; });
    auto flights = Flights();
    ASSERT_EQ(flights.size(), 10u);
    for (XObjectTweenFly* f : flights) {
        const eng::Vec3 start = f->Curve().P0();
        EXPECT_LE(std::abs(start.x - from.x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(start.y - from.y), 0.5f + 1e-5f);
        EXPECT_EQ(f->Curve().P3(), GOLD_FLY);
        EXPECT_TRUE(f->IsFlying());
        EXPECT_EQ(f->Renderer()->GetSortingLayerName(), "GameObjectFly");
        ASSERT_NE(f->Renderer()->GetSprite(), nullptr);
        EXPECT_EQ(f->Renderer()->GetSprite()->name, "WElement-jb");
    }
    Seconds(0.5f);
    EXPECT_EQ(arrived, 0);
    Seconds(0.6f);
    EXPECT_EQ(arrived, 10);
    EXPECT_TRUE(Flights().empty()) << "icons are destroyed as they land";

    spawn.PrestigeFly("WPrestige", from);
    flights = Flights();
    ASSERT_EQ(flights.size(), 10u);
    EXPECT_EQ(flights[0]->Curve().P3(), PRESTIGE_FLY);
    Seconds(1.1f);
    EXPECT_TRUE(Flights().empty());

    spawn.ItmeFly("WI9003", from, [&] { ++arrived; });
    flights = Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->Curve().P3(), ITEM_FLY);
    EXPECT_EQ(flights[0]->Renderer()->GetSprite()->name, "WI9003");
    Seconds(1.1f);
    EXPECT_EQ(arrived, 11);
}

TEST_F(XSpawnItemFlyTest, AMissingTargetIsAnErrorAndNothingFlies) {
    CaptureErrors();
    eng::Destroy(eng::GameObject::FindWithTag("ItemFly"));
    Frames(1);
    XSpawnItemFly spawn;
    spawn.ItmeFly("WI9003", {0, 0, 0});
    EXPECT_TRUE(Flights().empty());
    EXPECT_TRUE(Logged("ItemFly"));
    // A target found once is found again after it is replaced (a new room scene).
    spawn.GoldFly("WElement-jb", {0, 0, 0});
    Seconds(1.1f);
    eng::Destroy(eng::GameObject::FindWithTag("GoldFly"));
    Frames(1);
    Target("GoldFly", {1, 1, 0});
    spawn.GoldFly("WElement-jb", {0, 0, 0});
    ASSERT_FALSE(Flights().empty());
    EXPECT_EQ(Flights()[0]->Curve().P3(), eng::Vec3(1, 1, 0));
}

TEST_F(XSpawnItemFlyTest, ScreenPixelsFromTheBottomLeftMapToTheWorldThroughTheMainCamera) {
    EXPECT_EQ(XSpawnItemFly::ScreenToWorld({320, 568}), eng::Vec3(0, 0, 0));
    const eng::Vec3 w = XSpawnItemFly::ScreenToWorld({420, 668}); // one unit right and up
    EXPECT_NEAR(w.x, 1.0f, 1e-4f);
    EXPECT_NEAR(w.y, 1.0f, 1e-4f);
}

TEST_F(XObjectTweenFlyTest, FollowsTheCurveForOneSecondAndEndsAtTheTarget) {
    XItemFly item(XSpawnItemFly::ITEM_FLY_ASSET);
    item.ChangeItemSprite("WPrestige");
    eng::Vec3 landedAt{99, 99, 0};
    auto* tf = item.GameObject()->GetTransform();
    const eng::Vec3 start{1.0f, -2.0f, 0.0f}, end{-2.0f, 4.0f, 0.0f};
    item.Fly(start, end);
    item.OnComplete([&] { landedAt = tf->GetPosition(); }); // set after Fly: still runs on landing
    auto* fly = item.GameObject()->GetComponent<XObjectTweenFly>();
    EXPECT_EQ(tf->GetPosition(), start) << "the form with a start moves the sprite there first";
    Seconds(0.5f);
    // Mid-flight the sprite is on its curve, somewhere strictly between the ends.
    const eng::Vec3 mid = tf->GetPosition();
    float best = 1e9f;
    for (int i = 0; i <= 1000; ++i)
        best = std::min(best, eng::Vec3::Distance(mid, fly->Curve().GetPoint(static_cast<float>(i) / 1000.0f)));
    EXPECT_LT(best, 0.02f);
    EXPECT_GT(eng::Vec3::Distance(mid, start), 0.05f);
    EXPECT_GT(eng::Vec3::Distance(mid, end), 0.05f);
    Seconds(0.6f);
    EXPECT_NEAR(landedAt.x, end.x, 1e-5f);
    EXPECT_NEAR(landedAt.y, end.y, 1e-5f);
    EXPECT_EQ(item.GameObject(), nullptr) << "destroyed on arrival";
}

} // namespace
