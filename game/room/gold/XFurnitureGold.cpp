/*
 * Takes one coin through its life: built hidden and closed to taps, sent jumping by SpawnTween,
 * opened to taps by its behaviour on landing, then sent off by FlyTo. The scene object is reached
 * through a Ref to the behaviour, so calls made after it is gone do nothing or return false or
 * null.
 */
#include "game/room/gold/XFurnitureGold.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/room/XObjectTouchHandle.h"
#include "game/room/gold/XFurnitureGoldBehaviour.h"
#include "game/room/gold/XGoldPrefabs.h"
#include "game/room/gold/XObjectTweenFly.h"

XFurnitureGold::XFurnitureGold(int assetID, int furnitureType, std::function<void()> onTap)
    : m_FurntiureType(furnitureType), m_AssetID(assetID) {
    eng::GameObject* go = XGoldPrefabs::Instantiate(assetID);
    auto* behaviour = go->GetComponent<XFurnitureGoldBehaviour>();
    // Checked once here, so the later methods use Touch and TweenFly without testing them.
    if (!behaviour || !behaviour->Touch() || !behaviour->TweenFly()) {
        eng::Destroy(go);
        throw std::runtime_error("asset " + std::to_string(assetID) + " is not a coin template");
    }
    // Templates are inactive, but a builder may forget: a coin shows only when its jump starts.
    go->SetActive(false);
    m_FurnitureGoldBehaviour = behaviour;
    behaviour->Touch()->SetRaycastTarget(false);
    behaviour->Touch()->ClickEvent = std::move(onTap);
}

eng::GameObject* XFurnitureGold::GameObject() const {
    XFurnitureGoldBehaviour* b = m_FurnitureGoldBehaviour.Get();
    return b ? b->GetGameObject() : nullptr;
}

void XFurnitureGold::SpawnTween(eng::Vec3 start, eng::Vec3 end, float delay) {
    if (XFurnitureGoldBehaviour* b = m_FurnitureGoldBehaviour.Get()) b->SpawnTween(start, end, delay);
}

bool XFurnitureGold::IsShown() const {
    eng::GameObject* go = GameObject();
    return go && go->IsActiveSelf();
}

bool XFurnitureGold::IsTappable() const {
    XFurnitureGoldBehaviour* b = m_FurnitureGoldBehaviour.Get();
    // Being active is not enough, since a jumping coin is active too; the raycast target goes on
    // at landing and off again in FlyTo.
    return b && b->GetGameObject()->IsActiveSelf() && b->Touch()->RaycastTarget();
}

void XFurnitureGold::FlyTo(eng::Vec3 end) {
    XFurnitureGoldBehaviour* b = m_FurnitureGoldBehaviour.Get();
    if (!b) return;
    if (!IsShown()) {
        Destroy();
        return;
    }
    // Must come before the flight: a live jump would keep moving the same transform, and its
    // completion would turn taps back on in mid-air.
    b->KillJump();
    // The tap action stays: it may be the one running now; an untouchable coin never calls it.
    b->Touch()->SetRaycastTarget(false);
    // The callback captures a Ref instead of this, so the flight can end after the XFurnitureGold
    // is gone.
    eng::Ref<eng::GameObject> go = b->GetGameObject();
    b->TweenFly()->FlyTween(end, [go] {
        if (eng::GameObject* g = go.Get()) eng::Destroy(g);
    });
}

void XFurnitureGold::Destroy() {
    if (eng::GameObject* go = GameObject()) eng::Destroy(go);
}

void XFurnitureGold::ClearTap() {
    if (XFurnitureGoldBehaviour* b = m_FurnitureGoldBehaviour.Get()) b->Touch()->ClickEvent = nullptr;
}
