// Scene loading (single mode: the new scene replaces the active one, objects marked to survive
// stay) and the per-frame services over every live component: pending Starts, Update, LateUpdate
// and the end-of-frame destroy pass. Main thread only. Reset() ends everything, for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Scene;
class GameObject;
class Component;

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using SceneChangedHandler = std::function<void(Scene* oldScene, Scene* newScene)>;

    // A scene is a builder function registered under its name.
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    // Replaces the active scene at the end of this frame (after the destroy pass). Returns false
    // (and logs) when no scene of that name is registered.
    static bool LoadScene(const std::string& name);
    // Applies a pending load now; the application calls it once per frame.
    static void ProcessPendingLoad();
    static Scene* GetActiveScene();
    static Scene* GetPersistentScene();
    static void DontDestroyOnLoad(GameObject* object);

    // Handlers run after each active-scene change; the returned id removes one.
    static int AddActiveSceneChanged(SceneChangedHandler handler);
    static void RemoveActiveSceneChanged(int id);

    // Frame services, called by the application in frame order.
    static void RunPendingStarts();
    static void RunUpdates(float dt);
    static void RunLateUpdates(float dt);
    static void RunDestroyPass();

    static size_t ObjectCount();
    // Every loaded scene (persistent first, then active).
    static std::vector<Scene*> LoadedScenes();

    // Ends every object and scene and forgets registered scenes' handlers (not builders).
    static void Reset();

private:
    static void TrackStart(Component* component);
    static void TrackUpdate(Component* component);
    static void UntrackUpdate(Component* component);
    static void Untrack(Component* component);

    friend class GameObject;
    friend class Component;
    friend void Destroy(class Object*);
};

} // namespace eng
