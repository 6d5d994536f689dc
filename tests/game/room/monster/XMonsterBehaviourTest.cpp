// The scene side of monsters against the shipped figures: every monster row's figure gets its
// behaviour, tap target and health bar; the walk clip bobs the sprite while "Walk" is on and
// sitting puts it back; facing flips the sprite only; the bar and the gain text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/path/PathAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLPrefabAsset.h"
#include "game/config/XDBConfigManager.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/launch/AppLoad.h"
#include "game/room/XObjectTouchHandle.h"
#include "game/room/effect/XTapEffects.h"
#include "game/room/monster/XAttackDamageText.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XMonsterHP.h"
#include "game/room/scene/XFigurePrefabs.h"
#include "support/UITestScene.h"

namespace {

// Builds single monster figures from the shipped tables and assets with no room scene around them,
// so a test drives the behaviour directly and steps the frames itself. SetUp changes process-wide
// state (resource root, prefab registry, decorators, text template) and TearDown resets it, so one
// test's registrations do not reach the next.
class XMonsterBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartHeadless();
        eng::Prefabs::Clear();
        // Saved before the root is replaced, because TearDown puts this value back for whatever
        // runs next in the same process.
        m_OldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
        AppLoad::LoadResConfig("GlobalAssets");
        XDBConfigManager::Init();
        AppLoad::LoadDBConfig();
        XFigurePrefabs::RegisterAll();
        // Build depends on this: it only reads the behaviour off the finished figure and never
        // adds one itself.
        XMonsterBehaviour::InstallDecorator();
        XAttackDamageText::ResetTemplate();
        XAttackDamageText::RegisterTemplate();
    }
    void TearDown() override {
        // The built objects go first, while the decorators, template and prefabs they came from
        // are still registered.
        uitest::ResetWorld();
        XFigurePrefabs::ClearDecorators();
        XAttackDamageText::ResetTemplate();
        eng::Prefabs::Clear();
        eng::Resources::SetRoot(m_OldRoot);
    }
    // Loads the asset, instantiates its prefab and returns the behaviour found on the new object.
    // The result is null when the asset is no prefab, when instantiating fails or when the figure
    // carries no behaviour, so callers assert on it before use. The object stays in the world
    // until TearDown.
    static XMonsterBehaviour* Build(int32_t assetID) {
        VLAssetsMananger::SP()->LoadAsset(assetID);
        auto prefab = VLAssetsMananger::SP()->GetAsset<VLPrefabAsset>(assetID);
        if (!prefab) return nullptr;
        eng::GameObject* go = prefab->Instantiate();
        return go ? go->GetComponent<XMonsterBehaviour>() : nullptr;
    }
    // The sprite's own transform, which the walk bob and the attack jump move; the health bar's
    // transform is checked separately.
    static eng::Transform* Body(XMonsterBehaviour* b) { return b->Renderer()->GetTransform(); }
    std::string m_OldRoot;
};

TEST_F(XMonsterBehaviourTest, EveryMonsterRowsFigureIsTappableAndHasAHiddenHealthBar) {
    int rows = 0;
    for (const auto& [id, vo] : XMonsterVoCfgMgr::SP()->ItemTable()) {
        XMonsterBehaviour* b = Build(vo->AssetID());
        ASSERT_NE(b, nullptr) << "monster " << id << " asset " << vo->AssetID();
        ASSERT_NE(b->Touch(), nullptr) << id;
        EXPECT_FALSE(b->Touch()->RaycastTarget()) << id << ": no taps until it sits";
        EXPECT_NE(b->GetComponent<eng::BoxCollider2D>(), nullptr) << id;
        ASSERT_NE(b->HPBar(), nullptr) << id;
        EXPECT_FALSE(b->IsHPVisible()) << id;
        EXPECT_GT(b->HPBar()->FullSize().x, 0.0f) << id;
        EXPECT_NE(b->Agent(), nullptr) << id;
        EXPECT_GT(b->MonsterHeight(), 50.0f) << id;
        ++rows;
    }
    // An empty or cut-down table would let the loop pass without checking much, so the number of
    // rows seen has a floor.
    EXPECT_GE(rows, 30);
}

TEST_F(XMonsterBehaviourTest, WalkingBobsTheSpriteAndSittingPutsItBack) {
    XMonsterBehaviour* b = Build(21001);
    ASSERT_NE(b, nullptr);
    const eng::Vec3 rest = Body(b)->GetLocalPosition();
    b->GoToDesk({1.0f, -1.0f, 0.0f}); // no path graph here: only the animation is looked at
    EXPECT_TRUE(b->AnimatorOf()->IsEnabled());
    EXPECT_TRUE(b->AnimatorOf()->GetBool("Walk"));
    // Both start far outside any real height, so the first sample replaces them. The 30 frames
    // must contain a full bob, since both ends are compared to within 0.01.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 30; ++i) {
        uitest::Frames(1);
        lowest = std::min(lowest, Body(b)->GetLocalPosition().y);
        highest = std::max(highest, Body(b)->GetLocalPosition().y);
    }
    EXPECT_NEAR(lowest, rest.y, 0.01f);
    EXPECT_NEAR(highest, rest.y + XMonsterBehaviour::WALK_BOB_HEIGHT, 0.01f);
    b->Sit();
    EXPECT_FALSE(b->AnimatorOf()->IsEnabled());
    EXPECT_FALSE(b->AnimatorOf()->GetBool("Walk"));
    // Compared exactly: a monster that sits down in the middle of a bob must not keep part of the
    // offset.
    EXPECT_EQ(Body(b)->GetLocalPosition(), rest);
    EXPECT_FLOAT_EQ(Body(b)->GetLocalScale().y, 1.0f);
}

TEST_F(XMonsterBehaviourTest, FacingFlipsTheSpriteOnlyAndTheJumpLandsWhereItStarted) {
    XMonsterBehaviour* b = Build(21001);
    ASSERT_NE(b, nullptr);
    b->SitDirection();
    EXPECT_TRUE(b->FacesLeft());
    // Scale 1 while facing left means the art itself is drawn facing left.
    EXPECT_FLOAT_EQ(Body(b)->GetLocalScale().x, 1.0f);
    const eng::Vec3 hp = b->HPBar()->GetTransform()->GetLocalScale();
    const eng::Vec3 rest = Body(b)->GetLocalPosition();
    b->Attacking();
    EXPECT_TRUE(b->IsAttacking());
    b->Attacking(); // a second request while it plays changes nothing
    // Five frames in, the jump is still in the air; after ten more it must be over, with the
    // sprite exactly back at rest.
    uitest::Frames(5);
    EXPECT_GT(Body(b)->GetLocalPosition().y, rest.y);
    uitest::Frames(10);
    EXPECT_FALSE(b->IsAttacking());
    EXPECT_EQ(Body(b)->GetLocalPosition(), rest);
    b->Attacking(); // reused, from the start again
    EXPECT_TRUE(b->IsAttacking());
    EXPECT_EQ(b->HPBar()->GetTransform()->GetLocalScale(), hp);
}

TEST_F(XMonsterBehaviourTest, TheHealthBarClampsAndShrinksTowardsTheLeft) {
    XMonsterBehaviour* b = Build(21001);
    ASSERT_NE(b, nullptr);
    XMonsterHP* hp = b->HPBar();
    const eng::Vec2 full = hp->FullSize();
    struct Case {
        float in, out;
    };
    for (const Case& c : {Case{0.25f, 0.25f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}, Case{1.0f, 1.0f}}) {
        b->HP(c.in);
        EXPECT_FLOAT_EQ(hp->Value(), c.out) << c.in;
        EXPECT_FLOAT_EQ(hp->Renderer()->GetSize().x, full.x * c.out) << c.in;
        EXPECT_FLOAT_EQ(hp->Renderer()->GetSize().y, full.y) << c.in;
        // The left edge stays put.
        const float left = hp->Renderer()->GetTransform()->GetLocalPosition().x - hp->Renderer()->GetSize().x * 0.5f;
        // The bar is placed by its centre, so shrinking has to move it as well. At 0.25 the width
        // is a quarter of full and the centre must sit at -0.375 of full, which gives a left edge
        // of -0.375 - 0.125 = -0.5 of full, the same as for a full bar.
        EXPECT_NEAR(left, -full.x * 0.5f, 1e-5f) << c.in;
    }
}

TEST_F(XMonsterBehaviourTest, AGainTextAtDepthZeroRisesStraightAndIsGoneAfterItsTween) {
    XAttackDamageText* text = XAttackDamageText::Create({1.0f, 2.0f, 0.0f}, 1234, 4);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TextMesh()->GetText(), "+1234");
    EXPECT_FLOAT_EQ(text->TextMesh()->GetCharacterSize(), XAttackDamageText::TEXT_SIZE[4]);
    eng::GameObject* go = text->GetGameObject();
    // Turns false once the object is destroyed. The raw pointer gives no such sign, so the loop
    // reads through it only after checking this reference.
    eng::Ref<eng::GameObject> ref(go);
    float highest = 2.0f;
    for (int i = 0; i < 50 && ref; ++i) {
        uitest::Frames(1);
        // The frame just stepped may have finished the tween and destroyed the text.
        if (!ref) break;
        EXPECT_FLOAT_EQ(go->GetTransform()->GetPosition().x, 1.0f);
        highest = std::max(highest, go->GetTransform()->GetPosition().y);
    }
    EXPECT_GT(highest, 2.3f) << "it floats up";
    uitest::Frames(30);
    EXPECT_FALSE(ref) << "destroyed when the sequence completes";

    // A critical level picks its size; the whole part of the depth drifts the text sideways.
    XAttackDamageText* crit = XAttackDamageText::Create({0.0f, 0.0f, 2.7f}, 5, 3);
    ASSERT_NE(crit, nullptr);
    EXPECT_FLOAT_EQ(crit->TextMesh()->GetCharacterSize(), XAttackDamageText::TEXT_SIZE[3]);
    // Critical hits read bigger than a normal tap, growing with the level, each in its own colour.
    for (size_t lv = 0; lv < 4; ++lv) {
        EXPECT_GT(XAttackDamageText::TEXT_SIZE[lv], XAttackDamageText::TEXT_SIZE[4]) << lv;
        // Level 0 has no level below it, and lv - 1 would wrap round on an unsigned index.
        if (lv > 0) {
            EXPECT_GT(XAttackDamageText::TEXT_SIZE[lv], XAttackDamageText::TEXT_SIZE[lv - 1]) << lv;
        }
        EXPECT_NE(XTapEffects::LevelColor(static_cast<int>(lv)), XTapEffects::LevelColor(4)) << lv;
    }
    EXPECT_EQ(crit->TextMesh()->Style().color, XTapEffects::LevelColor(3));
    EXPECT_EQ(XTapEffects::LevelColor(4), eng::Color::Hex(0xF2B705)) << "a normal tap stays gold";
    eng::Ref<eng::GameObject> critRef(crit->GetGameObject());
    // Unlike the loop above, this stops while the text is still alive, so that its sideways drift
    // can be read.
    uitest::Frames(30);
    ASSERT_TRUE(critRef);
    EXPECT_GT(critRef->GetTransform()->GetPosition().x, 0.5f);
}

} // namespace
