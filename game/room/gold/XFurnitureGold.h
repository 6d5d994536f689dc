// One coin lying at a classroom desk: the logic object that owns the coin's scene object (built
// from a coin template asset) and knows its desk. Held by the gold spawner's per-desk queue;
// once it flies, the flight destroys the scene object on arrival. Main thread only.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
}
class XFurnitureGoldBehaviour;

class XFurnitureGold {
public:
    // Instantiates the template of assetID (20001–20003) inactive; onTap runs on a tap of the
    // coin. Throws when the asset is unknown or not a coin template.
    XFurnitureGold(int assetID, int furnitureType, std::function<void()> onTap);

    XFurnitureGoldBehaviour* Behaviour() const { return m_FurnitureGoldBehaviour.Get(); }
    eng::GameObject* GameObject() const;
    int FurnitureType() const { return m_FurntiureType; }
    int AssetID() const { return m_AssetID; }

    void SpawnTween(eng::Vec3 start, eng::Vec3 end, float delay);
    // Its jump has started (the object is active).
    bool IsShown() const;
    bool IsTappable() const;
    // A coin not yet shown is destroyed at once; a shown one stops jumping, stops taking taps and
    // flies to end, destroyed when it arrives.
    void FlyTo(eng::Vec3 end);
    // Destroys the scene object now (end of frame).
    void Destroy();
    // Forgets the tap action (the spawner is going away).
    void ClearTap();

private:
    eng::Ref<XFurnitureGoldBehaviour> m_FurnitureGoldBehaviour;
    int m_FurntiureType = 0;
    int m_AssetID = 0;
};
