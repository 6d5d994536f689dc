/*
 * Holds the active and the persistent scene and drives the live components frame by frame.
 * Components are entered in the start and update lists by TrackStart and TrackUpdate and remember
 * their slot, so removal only empties the slot and a later pass closes the gaps. Destroy marks an
 * object and queues it; RunDestroyPass then ends and frees what is queued. ProcessPendingLoad
 * swaps in a new active scene, and all of it shares the one State.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {

struct State {
    std::map<std::string, SceneManager::SceneBuilder> builders;
    std::string pendingLoad;
    bool hasPendingLoad = false;
    int nextHandle = 1;
    int nextHandlerId = 1;
    std::vector<std::pair<int, SceneManager::SceneChangedHandler>> handlers;
    std::vector<Component*> starts;
    std::vector<Component*> updates;
    bool startsHaveHoles = false;
    bool updatesHaveHoles = false;
    std::vector<Object*> destroyQueue;
    // Last, so that at process exit the scenes end while the lists above still exist.
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
};

State& S() {
    static State s;
    return s;
}

// Closes the gaps in order and rewrites the moved components' slots, given as a member pointer so
// both lists can share it: from A, null, C, C moves to index 1, its slot becomes 1 and the list
// shrinks to 2.
void Compact(std::vector<Component*>& list, bool& holes, int Component::*slot) {
    if (!holes) return;
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        list[w] = list[r];
        list[w]->*slot = static_cast<int>(w);
        ++w;
    }
    list.resize(w);
    holes = false;
}

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->GetTransform()->Children()) CollectSubtree(c->GetGameObject(), out);
}

} // namespace

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    S().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return S().builders.count(name) > 0; }

bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        return FailSoft(false, "scene '{}' is not registered", name);
    }
    S().pendingLoad = name;
    S().hasPendingLoad = true;
    return true;
}

void SceneManager::ProcessPendingLoad() {
    State& s = S();
    if (!s.hasPendingLoad) return;
    // Cleared before the builder runs, so that a LoadScene made by a hook, the builder or a
    // handler stays pending for the next call.
    s.hasPendingLoad = false;
    std::string name = s.pendingLoad;
    // Creates an empty scene if there is none, so old is not null below.
    GetActiveScene();
    std::unique_ptr<Scene> old = std::move(s.active);
    // The new scene is active before the old one ends, so hooks of dying objects that ask for the
    // active scene get the new one. The old Scene lives to the end of this function because
    // handlers receive its pointer.
    s.active = std::make_unique<Scene>(name, s.nextHandle++);
    old->DestroyAllNow();
    auto builder = s.builders[name];
    builder(*s.active);
    Log::Info("scene '{}' loaded", name);
    auto handlers = s.handlers; // a handler may add or remove handlers
    for (auto& [id, h] : handlers) h(old.get(), s.active.get());
}

Scene* SceneManager::GetActiveScene() {
    State& s = S();
    if (!s.active) s.active = std::make_unique<Scene>("Untitled", s.nextHandle++);
    return s.active.get();
}

Scene* SceneManager::GetPersistentScene() {
    State& s = S();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", s.nextHandle++);
    return s.persistent.get();
}

// Moves the topmost ancestor even when given a child; a load replaces only the active scene, so
// the persistent one is left alone.
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->GetTransform();
    while (root->GetParent()) root = root->GetParent();
    root->GetGameObject()->MoveToScene(GetPersistentScene());
}

int SceneManager::AddActiveSceneChanged(SceneChangedHandler handler) {
    int id = S().nextHandlerId++;
    S().handlers.emplace_back(id, std::move(handler));
    return id;
}

void SceneManager::RemoveActiveSceneChanged(int id) {
    auto& h = S().handlers;
    h.erase(std::remove_if(h.begin(), h.end(), [id](const auto& p) { return p.first == id; }), h.end());
}

void SceneManager::TrackStart(Component* c) {
    if (c->m_StartSlot >= 0 || c->m_Started) return;
    c->m_StartSlot = static_cast<int>(S().starts.size());
    S().starts.push_back(c);
}

void SceneManager::TrackUpdate(Component* c) {
    if (c->m_UpdateSlot >= 0) return;
    c->m_UpdateSlot = static_cast<int>(S().updates.size());
    S().updates.push_back(c);
}

void SceneManager::UntrackUpdate(Component* c) {
    State& s = S();
    if (c->m_UpdateSlot >= 0) {
        // Emptied rather than erased, since erasing would shift the later components away from
        // their recorded slots, and a pass may be walking this list.
        s.updates[static_cast<size_t>(c->m_UpdateSlot)] = nullptr;
        c->m_UpdateSlot = -1;
        s.updatesHaveHoles = true;
    }
}

void SceneManager::Untrack(Component* c) {
    State& s = S();
    UntrackUpdate(c);
    if (c->m_StartSlot >= 0) {
        s.starts[static_cast<size_t>(c->m_StartSlot)] = nullptr;
        c->m_StartSlot = -1;
        s.startsHaveHoles = true;
    }
}

void SceneManager::RunPendingStarts() {
    State& s = S();
    // Starts may add components; those wait for the next frame.
    size_t n = s.starts.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = s.starts[i];
        // An inactive component keeps its slot and is tried again next time.
        if (!c || !c->IsActiveAndEnabled()) continue;
        s.starts[i] = nullptr;
        c->m_StartSlot = -1;
        s.startsHaveHoles = true;
        c->RunStart();
    }
    Compact(s.starts, s.startsHaveHoles, &Component::m_StartSlot);
}

void SceneManager::RunUpdates(float dt) {
    State& s = S();
    // The count is taken first and the list is indexed, because an Update may append components
    // and move the storage; those added wait for a later pass.
    size_t n = s.updates.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = s.updates[i];
        if (c && c->m_Started && c->IsActiveAndEnabled()) c->Update(dt);
    }
    Compact(s.updates, s.updatesHaveHoles, &Component::m_UpdateSlot);
}

void SceneManager::RunLateUpdates(float dt) {
    State& s = S();
    size_t n = s.updates.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = s.updates[i];
        if (c && c->m_Started && c->IsActiveAndEnabled()) c->LateUpdate(dt);
    }
    Compact(s.updates, s.updatesHaveHoles, &Component::m_UpdateSlot);
}

void Destroy(Object* object) {
    if (!object || object->IsDestroying()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Marks the children too, so a later Destroy on one of them returns early instead of
        // queueing it again.
        go->MarkSubtreeDestroying();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Warn("a Transform cannot be destroyed on its own; destroy its GameObject");
            return;
        }
        c->MarkDestroying();
    }
    S().destroyQueue.push_back(object);
}

void SceneManager::RunDestroyPass() {
    State& s = S();
    // OnDestroy hooks may destroy more; keep going until nothing is queued.
    while (!s.destroyQueue.empty()) {
        std::vector<Object*> batch;
        batch.swap(s.destroyQueue);
        std::vector<GameObject*> dying;
        // Objects come before components, so that the second loop can see which owners are already
        // pending free and leave their components to them.
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                if (go->m_PendingFree) continue;
                go->DestroyComponentsNow();
                // Cut from its parent, which may survive and would otherwise keep a pointer to
                // freed memory.
                go->GetTransform()->Detach();
                std::vector<GameObject*> subtree;
                CollectSubtree(go, subtree);
                for (GameObject* d : subtree) {
                    d->m_PendingFree = true;
                    dying.push_back(d);
                }
            }
        }
        for (Object* o : batch) {
            if (auto* c = dynamic_cast<Component*>(o)) {
                GameObject* owner = c->GetGameObject();
                if (owner->m_PendingFree) continue; // goes with its object
                c->RunDestroy();
                Untrack(c);
                owner->RemoveDeadComponents();
            }
        }
        if (dying.empty()) continue;
        // The dying objects leave the scene lists before any is freed, so destructors find those
        // lists consistent; survivors keep their order.
        std::vector<std::unique_ptr<GameObject>> freed;
        for (Scene* scene : LoadedScenes()) {
            auto& objs = scene->m_Objects;
            auto mid = std::stable_partition(objs.begin(), objs.end(), [](const auto& p) { return !p->m_PendingFree; });
            for (auto it = mid; it != objs.end(); ++it) freed.push_back(std::move(*it));
            objs.erase(mid, objs.end());
        }
        freed.clear();
    }
}

size_t SceneManager::ObjectCount() {
    size_t n = 0;
    for (Scene* scene : LoadedScenes()) n += scene->ObjectCount();
    return n;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    if (S().persistent) out.push_back(S().persistent.get());
    if (S().active) out.push_back(S().active.get());
    return out;
}

void SceneManager::Reset() {
    State& s = S();
    s.destroyQueue.clear();
    // The component lists are cleared only after the scenes end, because Untrack still writes into
    // them by slot.
    if (s.active) s.active->DestroyAllNow();
    if (s.persistent) s.persistent->DestroyAllNow();
    s.active.reset();
    s.persistent.reset();
    s.hasPendingLoad = false;
    s.handlers.clear();
    s.starts.clear();
    s.updates.clear();
    s.startsHaveHoles = s.updatesHaveHoles = false;
}

} // namespace eng
