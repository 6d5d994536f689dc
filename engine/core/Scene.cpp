/*
 * Owns a scene's objects through unique pointers, taking them in with Adopt, handing them out with
 * Release and ending them in rounds with DestroyAllNow, which the destructor also runs.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

Scene::~Scene() { DestroyAllNow(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& go : m_Objects) {
        if (!go->GetTransform() || !go->GetTransform()->GetParent()) roots.push_back(go.get());
    }
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) { m_Objects.push_back(std::move(object)); }

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(m_Objects.begin(), m_Objects.end(), [&](const auto& p) { return p.get() == object; });
    if (it == m_Objects.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    m_Objects.erase(it);
    return out;
}

void Scene::DestroyAllNow() {
    // Hooks may destroy or create objects; keep ending until the scene is empty.
    while (!m_Objects.empty()) {
        std::vector<std::unique_ptr<GameObject>> batch;
        batch.swap(m_Objects);
        // All are marked before the first hook runs, so a Destroy call from a hook on one of them
        // returns early.
        for (auto& go : batch) go->MarkSubtreeDestroying();
        for (auto& go : batch) {
            if (!go->GetTransform()->GetParent()) go->DestroyComponentsNow();
        }
        for (auto& go : batch) go->DestroyComponentsNow(); // objects whose parent lives elsewhere
        // Links within the batch are cut first, because clearing it frees the objects one by one.
        for (auto& go : batch) go->GetTransform()->m_Children.clear();
        for (auto& go : batch) go->GetTransform()->m_Parent = nullptr;
        batch.clear();
    }
}

} // namespace eng
