// One flying reward icon: builds its object from a template asset, shows a sprite of the
// materials atlas and flies it to a HUD counter; on arrival it runs OnComplete and destroys its
// object. The logic object owns its scene object; held by whoever wants OnComplete, or by nobody
// (the flight keeps itself). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
class SpriteRenderer;
} // namespace eng
class XObjectTweenFly;

class XItemFly {
public:
    static constexpr int ATLAS_ID = 30004;

    // Instantiates the template of assetID (20005 for the reward icon); throws when the asset is
    // unknown or not a template.
    explicit XItemFly(int assetID);

    void ChangeItemSprite(const std::string& spriteName);
    void Fly(eng::Vec3 start, eng::Vec3 end);

    // Read when the icon lands, so an action set after Fly still runs.
    const std::function<void()>& OnComplete() const { return *m_onComplete; }
    void OnComplete(std::function<void()> action) { *m_onComplete = std::move(action); }

    eng::GameObject* GameObject() const { return m_GameObject.Get(); }
    eng::SpriteRenderer* Renderer() const { return m_Renderer.Get(); }

private:
    eng::Ref<eng::GameObject> m_GameObject;
    eng::Ref<eng::SpriteRenderer> m_Renderer;
    eng::Ref<XObjectTweenFly> m_Behaviour;
    std::shared_ptr<std::function<void()>> m_onComplete = std::make_shared<std::function<void()>>();
};
