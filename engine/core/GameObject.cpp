/*
 * Builds scene objects, keeps their effective active state in step with the hierarchy, and takes
 * them apart. Create gives ownership to a scene before adding the Transform, through which the
 * recursive methods reach the children. Activation runs from parent to child, while component
 * teardown runs from child to parent. Lookups walk the loaded scenes and pass over inactive or
 * destroying branches.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace eng {

GameObject::GameObject(std::string name) : m_Name(std::move(name)) {}

// The body runs before m_Components is freed, so a Ref to this object already reads null while
// component destructors run.
GameObject::~GameObject() { MarkDead(); }

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    Scene* scene = parent ? parent->m_Scene : SceneManager::GetActiveScene();
    std::unique_ptr<GameObject> owned(new GameObject(name));
    GameObject* go = owned.get();
    go->m_Scene = scene;
    scene->Adopt(std::move(owned));
    // The Transform is the first component, so DestroyComponentsNow, which goes backwards,
    // destroys it last. m_Transform is still null while its own hooks run.
    go->m_Transform = go->AddComponent<Transform>();
    if (parent) go->m_Transform->SetParent(parent->GetTransform(), false);
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_GameObject = this;
    m_LookupBits |= c->LookupBits();
    // Stored before the hooks run, so code called from RunAwake can already find the component.
    m_Components.push_back(std::move(component));
    if (m_ActiveInHierarchy && !IsDestroying()) {
        c->RunAwake();
        c->RunEnable();
    }
    SceneManager::TrackStart(c);
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    Transform* parent = m_Transform->GetParent();
    // A root counts as having an active parent. Switching on under an inactive parent gives false
    // && true, so the effective state stays false and no hook runs.
    UpdateActiveInHierarchy(parent ? parent->GetGameObject()->IsActiveInHierarchy() : true);
}

void GameObject::SetLayerRecursively(int layer) {
    m_Layer = layer;
    for (Transform* c : m_Transform->Children()) c->GetGameObject()->SetLayerRecursively(layer);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_ActiveSelf;
    if (now != m_ActiveInHierarchy) {
        m_ActiveInHierarchy = now;
        // Index loop: a hook may add components to this object.
        for (size_t i = 0; i < m_Components.size(); ++i) {
            Component* c = m_Components[i].get();
            if (c->IsDestroying()) continue;
            if (now) {
                c->RunAwake();
                c->RunEnable();
            } else {
                c->RunDisable();
            }
        }
    }
    auto children = m_Transform->Children(); // a hook may reparent
    // Passes the member rather than now, so the children see any change a hook made to the state
    // above.
    for (Transform* child : children) child->GetGameObject()->UpdateActiveInHierarchy(m_ActiveInHierarchy);
}

void GameObject::MoveToScene(Scene* scene) {
    if (scene == m_Scene || !scene) return;
    // Release must run while m_Scene still names the old scene, which gives up the owning pointer
    // that Adopt takes.
    scene->Adopt(m_Scene->Release(this));
    m_Scene = scene;
    for (Transform* child : m_Transform->Children()) child->GetGameObject()->MoveToScene(scene);
}

void GameObject::MarkSubtreeDestroying() {
    MarkDestroying();
    for (Transform* child : m_Transform->Children()) child->GetGameObject()->MarkSubtreeDestroying();
}

void GameObject::DestroyComponentsNow() {
    for (Transform* child : std::vector<Transform*>(m_Transform->Children())) {
        child->GetGameObject()->DestroyComponentsNow();
    }
    for (size_t i = m_Components.size(); i-- > 0;) {
        Component* c = m_Components[i].get();
        c->RunDestroy();
        SceneManager::Untrack(c);
    }
}

void GameObject::RemoveDeadComponents() {
    // Erasing the unique_ptr frees the component, and the survivors keep their order. m_LookupBits
    // keeps the bits of removed components.
    m_Components.erase(std::remove_if(m_Components.begin(), m_Components.end(),
                                      [](const std::unique_ptr<Component>& c) { return c->m_Destroyed; }),
                       m_Components.end());
}

namespace {
// Visits objects depth first until fn returns true. Children are pushed in reverse so that the
// first is popped first: a root A with children B and C is visited as A, B, C.
template <typename Fn> void ForEachLiveObject(Fn&& fn) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            std::vector<GameObject*> stack{root};
            while (!stack.empty()) {
                GameObject* go = stack.back();
                stack.pop_back();
                if (!go->IsActiveInHierarchy() || go->IsDestroying()) continue;
                if (fn(go)) return;
                const auto& kids = go->GetTransform()->Children();
                for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->GetGameObject());
            }
        }
    }
}
} // namespace

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject* go) { return go->GetTag() == tag ? (found = go, true) : false; });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    ForEachLiveObject([&](GameObject* go) {
        if (go->GetTag() == tag) out.push_back(go);
        return false;
    });
    return out;
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject* go) { return go->GetName() == name ? (found = go, true) : false; });
    return found;
}

} // namespace eng
