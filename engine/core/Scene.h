// A loaded scene: the owner of its game objects. Scenes are created and replaced by the
// SceneManager; a Scene* handed out stays valid until the scene is unloaded (and, for the old
// scene of an active-scene change, until the change's notification has returned).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, int handle) : m_Name(std::move(name)), m_Handle(handle) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_Name; }
    int GetHandle() const { return m_Handle; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t ObjectCount() const { return m_Objects.size(); }

private:
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    // Ends every object now (scene unload and engine reset); OnDisable/OnDestroy still run.
    void DestroyAllNow();

    std::string m_Name;
    int m_Handle;
    std::vector<std::unique_ptr<GameObject>> m_Objects;

    friend class GameObject;
    friend class SceneManager;
    friend void Destroy(class Object*);
};

} // namespace eng
