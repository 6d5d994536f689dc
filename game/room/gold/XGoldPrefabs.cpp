#include "game/room/gold/XGoldPrefabs.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/input/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLPrefabAsset.h"
#include "game/config/XAtlasManager.h"
#include "game/room/XObjectTouchHandle.h"
#include "game/room/gold/XFurnitureGoldBehaviour.h"
#include "game/room/gold/XItemFly.h"
#include "game/room/gold/XObjectTweenFly.h"
#include "game/userdata/rule/XDefine.h"

namespace {
constexpr float MIN_TAP_RADIUS = 0.26f;

struct CoinLook {
    const char* name;
    float size; // world units
    float jumpTime;
    float jumpHeight; // how far above the straight line the coin rises, as a share of the drop
};

void PutSprite(eng::SpriteRenderer* r, const char* spriteName) {
    try {
        auto* atlases = XAtlasManager::SP();
        atlases->SetSprite(atlases->GetSpriteOper(r, XItemFly::ATLAS_ID, spriteName));
    } catch (const std::exception& e) {
        eng::ErrorLog("reward templates: sprite {}/{}: {}", XItemFly::ATLAS_ID, spriteName, e.what());
    }
}

// The jump: x glides out and slows down; y rises above the seat first, falls past the landing
// point and settles with one small bounce. Big coins are heavier: a little slower and lower.
eng::AnimationCurve JumpX() {
    eng::AnimationCurve c({{0.0f, 0.0f, 0.0f, 1.8f}, {1.0f, 1.0f, 0.2f, 0.0f}});
    return c;
}
eng::AnimationCurve JumpY(float height) {
    eng::AnimationCurve c({{0.0f, 0.0f, 0.0f, -4.0f * height},
                           {0.32f, -height, 0.0f, 0.0f},
                           {0.72f, 1.0f, 4.0f, -1.2f},
                           {0.86f, 0.9f, 0.0f, 0.0f},
                           {1.0f, 1.0f, 1.2f, 0.0f}});
    return c;
}

eng::GameObject* BuildCoin(const CoinLook& look, eng::GameObject* parent) {
    auto* go = eng::GameObject::Create(look.name, parent);
    go->SetActive(false);
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetDrawMode(eng::SpriteDrawMode::Sliced);
    r->SetSize({look.size, look.size});
    r->SetSortingLayerName(XDefine::GoldSortingLayer);
    PutSprite(r, XGoldPrefabs::COIN_SPRITE);
    // Larger than the picture and never under 48 reference pixels across: fingers are not small.
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(std::max(look.size * 0.65f, MIN_TAP_RADIUS));
    auto* touch = go->AddComponent<XObjectTouchHandle>();
    auto* fly = go->AddComponent<XObjectTweenFly>();
    fly->SetRenderer(r);
    auto* coin = go->AddComponent<XFurnitureGoldBehaviour>();
    coin->SetUp(r, touch, fly);
    coin->SetTweenTime(look.jumpTime);
    coin->SetAnimationCurves(JumpX(), JumpY(look.jumpHeight));
    return go;
}

eng::GameObject* BuildItemFly(eng::GameObject* parent) {
    auto* go = eng::GameObject::Create("ItemFly", parent);
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetDrawMode(eng::SpriteDrawMode::Sliced);
    r->SetSize({0.5f, 0.5f});
    r->SetSortingLayerName(XDefine::FlySortingLayer);
    go->AddComponent<XObjectTweenFly>()->SetRenderer(r);
    return go;
}

// At least 36 reference pixels even for the small coin: a coin must read as money at a glance.
constexpr CoinLook SMALL{"GoldSmall", 0.38f, 0.55f, 0.9f};
constexpr CoinLook MIDDLE{"GoldMiddle", 0.46f, 0.6f, 0.8f};
constexpr CoinLook BIG{"GoldBig", 0.58f, 0.65f, 0.6f};
} // namespace

void XGoldPrefabs::Register() {
    eng::Prefabs::Register(GOLD_SMALL, [](eng::GameObject* p) { return BuildCoin(SMALL, p); });
    eng::Prefabs::Register(GOLD_MIDDLE, [](eng::GameObject* p) { return BuildCoin(MIDDLE, p); });
    eng::Prefabs::Register(GOLD_BIG, [](eng::GameObject* p) { return BuildCoin(BIG, p); });
    eng::Prefabs::Register(ITEM_FLY, [](eng::GameObject* p) { return BuildItemFly(p); });
}

void XGoldPrefabs::EnsureRegistered() {
    if (!eng::Prefabs::Has(GOLD_SMALL) || !eng::Prefabs::Has(GOLD_MIDDLE) || !eng::Prefabs::Has(GOLD_BIG) ||
        !eng::Prefabs::Has(ITEM_FLY))
        Register();
}

eng::GameObject* XGoldPrefabs::Instantiate(int assetID) {
    EnsureRegistered();
    auto* assets = VLAssetsMananger::SP();
    auto prefab = assets->GetAsset<VLPrefabAsset>(assetID);
    if (!prefab) {
        // One load per asset for the life of the registry: coins come by the hundred.
        assets->LoadAsset(assetID);
        prefab = assets->GetAsset<VLPrefabAsset>(assetID);
    }
    if (!prefab) throw std::runtime_error("asset " + std::to_string(assetID) + " is not a template");
    eng::GameObject* go = prefab->Instantiate();
    if (!go) throw std::runtime_error("asset " + std::to_string(assetID) + ": its template built nothing");
    return go;
}
