// Named layers (0..31) for culling masks and raycast filters. The engine defines the usual
// built-in names; the game defines its own (e.g. a layer hidden while renovating) at start-up.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

class Layers {
public:
    static constexpr int DEFAULT = 0;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int UI = 5;

    static void Define(int index, const std::string& name);
    // -1 when the name is not defined.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int index);
    static uint32_t Mask(int index) { return index >= 0 && index < 32 ? (1u << index) : 0u; }
    static uint32_t MaskOf(const std::string& name) { return Mask(NameToLayer(name)); }
};

} // namespace eng
