// Throws reward icons (gold, prestige, items) from a world position to their HUD counters, the
// scene objects tagged "GoldFly", "PrestigeFly" and "ItemFly" (found on first use and again after
// a scene change). Owned by the game manager; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class Transform;
}

class XSpawnItemFly {
public:
    static constexpr int ITEM_FLY_ASSET = 20005;
    static constexpr int GOLD_ICONS = 10;
    static constexpr int PRESTIGE_ICONS = 10;
    static constexpr int ITEM_ICONS = 1;

    // Each icon starts at position + a random offset of up to half a unit per axis; every icon
    // runs onArrive (when given) as it lands. A missing target object is logged and nothing flies.
    void GoldFly(const std::string& spriteName, eng::Vec3 position, std::function<void()> onArrive = nullptr);
    void PrestigeFly(const std::string& spriteName, eng::Vec3 position, std::function<void()> onArrive = nullptr);
    void ItmeFly(const std::string& spriteName, eng::Vec3 position, std::function<void()> onArrive = nullptr);

    // The world point under a screen pixel (origin bottom left) through the main camera, for
    // callers that start a flight at a UI element.
    static eng::Vec3 ScreenToWorld(eng::Vec2 pixels);

private:
    eng::Transform* Target(eng::Ref<eng::Transform>& cache, const char* tag);
    int spawnFly(const std::string& spriteName, int count, eng::Vec3 start, eng::Transform* end,
                 const std::function<void()>& onArrive);

    eng::Ref<eng::Transform> m_GoldFlyTF;
    eng::Ref<eng::Transform> m_PrestigeFlyTF;
    eng::Ref<eng::Transform> m_ItemFlyTF;
};
