// Components: behaviour attached to a GameObject, owned by it and destroyed with it.
// Lifecycle, in order: Awake (once, when first active), OnEnable, Start (once, before the first
// frame update after creation), Update/LateUpdate (only for components that ask for them),
// OnDisable, OnDestroy. All hooks run on the main thread.
#pragma once

#include <cstdint>

#include <string>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* GetGameObject() const { return m_GameObject; }
    Transform* GetTransform() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Shortcut to the owner's components (defined in GameObject.h).
    template <typename T> T* GetComponent() const;

    // Bits a component kind declares so that lookups walking many objects every frame can pass over
    // objects that never had such a component (GameObject::MayHave). Kinds that use it:
    //   1 << 0  CanvasGroup
    virtual uint32_t LookupBits() const { return 0; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Ask for Update/LateUpdate calls; off by default so idle components cost nothing per frame.
    void SetWantsUpdate(bool wants);

private:
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();

    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableSent = false;
    bool m_WantsUpdate = false;
    bool m_Destroyed = false;
    // Slots in the SceneManager's start and update lists (-1: not listed).
    int m_StartSlot = -1;
    int m_UpdateSlot = -1;

    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
};

} // namespace eng
