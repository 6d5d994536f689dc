/*
 * Launches a burst of independent reward icons toward one HUD counter. The three public flights
 * differ only in the tag they look up and the number of icons; each resolves its target through
 * Target, which caches it, and leaves the launching to spawnFly. Without a target no icon is built
 * and onArrive does not run.
 */
#include "game/room/gold/XSpawnItemFly.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/utility/VLUtility.h"
#include "game/room/gold/XItemFly.h"

void XSpawnItemFly::GoldFly(const std::string& spriteName, eng::Vec3 position, std::function<void()> onArrive) {
    if (eng::Transform* end = Target(m_GoldFlyTF, "GoldFly")) spawnFly(spriteName, GOLD_ICONS, position, end, onArrive);
}

void XSpawnItemFly::PrestigeFly(const std::string& spriteName, eng::Vec3 position, std::function<void()> onArrive) {
    if (eng::Transform* end = Target(m_PrestigeFlyTF, "PrestigeFly"))
        spawnFly(spriteName, PRESTIGE_ICONS, position, end, onArrive);
}

void XSpawnItemFly::ItmeFly(const std::string& spriteName, eng::Vec3 position, std::function<void()> onArrive) {
    if (eng::Transform* end = Target(m_ItemFlyTF, "ItemFly")) spawnFly(spriteName, ITEM_ICONS, position, end, onArrive);
}

eng::Vec3 XSpawnItemFly::ScreenToWorld(eng::Vec2 pixels) {
    eng::Camera* cam = eng::Camera::Main();
    // Without a camera, 100 pixels count as one unit from the world origin, so pixel (250, 100)
    // becomes (2.5, 1).
    if (!cam) return {pixels.x / 100.0f, pixels.y / 100.0f, 0.0f};
    const eng::CameraView view = cam->View();
    // The view maps from top-left pixels; screen input counts from the bottom left.
    const eng::Vec2 w = view.ScreenToWorld({pixels.x, view.screenH - pixels.y});
    return {w.x, w.y, 0.0f};
}

eng::Transform* XSpawnItemFly::Target(eng::Ref<eng::Transform>& cache, const char* tag) {
    if (eng::Transform* tf = cache.Get()) return tf;
    eng::GameObject* go = eng::GameObject::FindWithTag(tag);
    if (!go) {
        return eng::FailSoft(nullptr, "room scene: no object tagged \"{}\"; the reward does not fly", tag);
    }
    cache = go->GetTransform();
    return cache.Get();
}

int XSpawnItemFly::spawnFly(const std::string& spriteName, int count, eng::Vec3 start, eng::Transform* end,
                            const std::function<void()>& onArrive) {
    eng::Random& random = VLUtility::SharedRandom();
    // The target is read once, so icons in the air do not follow a counter that moves later.
    const eng::Vec3 to = end->GetPosition();
    int flying = 0;
    for (int i = 0; i < count; ++i) {
        try {
            // The item is a local that ends with this pass of the loop, while its flight carries
            // on by itself.
            XItemFly item(ITEM_FLY_ASSET);
            item.ChangeItemSprite(spriteName);
            item.OnComplete(onArrive);
            const float x = random.Range(-0.5f, 0.5f);
            const float y = random.Range(-0.5f, 0.5f);
            item.Fly(start + eng::Vec3{x, y, 0.0f}, to);
            ++flying;
        } catch (const std::exception& e) {
            eng::ErrorLog("reward flight: {}", e.what());
            // The remaining icons would use the same asset and sprite, so the burst stops at the
            // first failure; icons already launched still land and run onArrive.
            break;
        }
    }
    return flying;
}
