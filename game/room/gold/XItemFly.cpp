/*
 * Wraps one flying icon built from a template: ChangeItemSprite sets its picture, and Fly sends it
 * off, then runs the completion action and destroys the scene object on arrival. An icon therefore
 * serves one flight, and later calls find their Refs empty and return.
 */
#include "game/room/gold/XItemFly.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/config/XAtlasManager.h"
#include "game/room/gold/XGoldPrefabs.h"
#include "game/room/gold/XObjectTweenFly.h"

XItemFly::XItemFly(int assetID) {
    eng::GameObject* go = XGoldPrefabs::Instantiate(assetID);
    auto* fly = go->GetComponent<XObjectTweenFly>();
    if (!fly) {
        eng::Destroy(go);
        throw std::runtime_error("asset " + std::to_string(assetID) + " is not a flying icon");
    }
    m_GameObject = go;
    m_Behaviour = fly;
    // The flight's own renderer comes first, then one on the object; with neither,
    // ChangeItemSprite does nothing.
    m_Renderer = fly->Renderer() ? fly->Renderer() : go->GetComponent<eng::SpriteRenderer>();
}

void XItemFly::ChangeItemSprite(const std::string& spriteName) {
    eng::SpriteRenderer* r = m_Renderer.Get();
    if (!r) return;
    auto* atlases = XAtlasManager::SP();
    atlases->SetSprite(atlases->GetSpriteOper(r, ATLAS_ID, spriteName));
}

void XItemFly::Fly(eng::Vec3 start, eng::Vec3 end) {
    XObjectTweenFly* fly = m_Behaviour.Get();
    if (!fly) return;
    eng::Ref<eng::GameObject> go = m_GameObject;
    // The flight owns what it needs: the icon may be flying long after its XItemFly is gone.
    fly->FlyTween(start, end, [go, action = m_onComplete] {
        // The action runs before the destroy, and also when the object is already gone; an empty
        // one is skipped.
        if (*action) (*action)();
        if (eng::GameObject* g = go.Get()) eng::Destroy(g);
    });
}
