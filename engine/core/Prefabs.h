// Template objects: builder functions registered under resource paths. Instantiate runs the
// builder and returns the new object (owned by its scene), or null when nothing is registered
// under the path. Registration happens at start-up; main thread only.
#pragma once

#include <functional>
#include <string>

namespace eng {

class GameObject;

class Prefabs {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    static void Register(const std::string& path, Builder builder);
    static bool Has(const std::string& path);
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    static void Clear();
};

} // namespace eng
