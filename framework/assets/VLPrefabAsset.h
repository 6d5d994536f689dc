// A template object as an asset: the resource path its builder is registered under. Loading it
// checks the builder exists; each Instantiate builds a new scene object (owned by its scene).
// Main thread.
#pragma once

#include <string>

namespace eng {
class GameObject;
}

class VLPrefabAsset {
public:
    explicit VLPrefabAsset(std::string path) : m_Path(std::move(path)) {}

    const std::string& Path() const { return m_Path; }
    eng::GameObject* Instantiate(eng::GameObject* parent = nullptr) const;

private:
    std::string m_Path;
};
