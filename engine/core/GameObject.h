// Scene objects: a name, a tag, a layer, an active switch, components and a transform that
// places them in the parent/child hierarchy. Objects are owned by their scene; create them with
// GameObject::Create and end them with eng::Destroy (end of frame). Hold them across frames
// through Ref<GameObject>.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
public:
    // Creates an active object in the active scene (or under parent, in the parent's scene).
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(const std::string& tag) { m_Tag = tag; }
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    // Sets the layer of the whole subtree.
    void SetLayerRecursively(int layer);
    bool IsHiddenInHierarchy() const { return m_HideInHierarchy; }
    void SetHiddenInHierarchy(bool hidden) { m_HideInHierarchy = hidden; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform* GetTransform() const { return m_Transform; }
    Scene* GetScene() const { return m_Scene; }

    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T> T* GetComponent() const {
        for (const auto& c : m_Components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        }
        return nullptr;
    }
    template <typename T> T* GetComponentInChildren() const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return m_Components; }
    // False when no component declaring any of these bits was ever added (true may be stale).
    bool MayHave(uint32_t lookupBits) const { return (m_LookupBits & lookupBits) != 0; }

    // First active object with this tag in any loaded scene, or null.
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    // First active object with this name, searched like FindWithTag.
    static GameObject* Find(const std::string& name);

private:
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void MoveToScene(Scene* scene);
    void MarkSubtreeDestroying();
    void DestroyComponentsNow();
    void RemoveDeadComponents();

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    uint32_t m_LookupBits = 0;
    bool m_HideInHierarchy = false;
    bool m_PendingFree = false;
    Transform* m_Transform = nullptr;
    Scene* m_Scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;

    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Component;
    friend void Destroy(Object*);
};

} // namespace eng

namespace eng {

template <typename T> T* Component::GetComponent() const { return m_GameObject->GetComponent<T>(); }

template <typename T> T* GameObject::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : m_Transform->Children()) {
        if (auto* t = child->GetGameObject()->GetComponentInChildren<T>()) return t;
    }
    return nullptr;
}

template <typename T> T* GameObject::GetComponentInParent() const {
    for (Transform* t = m_Transform; t; t = t->GetParent()) {
        if (auto* c = t->GetGameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !m_ActiveInHierarchy) return out;
    for (const auto& c : m_Components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    }
    for (Transform* child : m_Transform->Children()) {
        auto sub = child->GetGameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

} // namespace eng
