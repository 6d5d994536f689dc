/*
 * Keeps the 32 layer names in one function-local table that is filled on first use and searched
 * from index 0 up, so a duplicate name gives the lowest index.
 */
#include "engine/core/Layers.h"

#include <array>

namespace eng {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

void Layers::Define(int index, const std::string& name) {
    if (index >= 0 && index < 32) Names()[static_cast<size_t>(index)] = name;
}

int Layers::NameToLayer(const std::string& name) {
    // Undefined slots hold empty strings, so an empty name could otherwise match one, such as
    // index 3.
    if (name.empty()) return -1;
    const auto& n = Names();
    for (size_t i = 0; i < n.size(); ++i) {
        if (n[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string Layers::LayerToName(int index) {
    return index >= 0 && index < 32 ? Names()[static_cast<size_t>(index)] : std::string();
}

} // namespace eng
