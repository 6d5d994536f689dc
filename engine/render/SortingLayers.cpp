/*
 * Keeps one shared, ordered list of layer names, where a name's position is its draw index.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> layers{"Default", "Room", "RenovateHide", "GameObjectFly"};
    return layers;
}
} // namespace

int SortingLayers::Define(const std::string& name) {
    int i = IndexOf(name);
    // Index 0 means either "Default" or not found, so the name test keeps "Default" from being
    // appended a second time.
    if (i > 0 || name == "Default") return i;
    List().push_back(name);
    return static_cast<int>(List().size()) - 1;
}

int SortingLayers::IndexOf(const std::string& name) {
    auto& l = List();
    auto it = std::find(l.begin(), l.end(), name);
    return it == l.end() ? 0 : static_cast<int>(it - l.begin());
}

const std::vector<std::string>& SortingLayers::All() { return List(); }

void SortingLayers::Reset() { List() = {"Default", "Room", "RenovateHide", "GameObjectFly"}; }

} // namespace eng
