// Template builders of the room's reward objects: the three coins ("prefabs/GoldSmall",
// "prefabs/GoldMiddle", "prefabs/GoldBig") and the flying icon ("prefabs/ItemFly"), registered
// under the resource paths the global asset table names. Register at start-up (the spawners
// also register them on first use); main thread only.
#pragma once

namespace eng {
class GameObject;
}

class XGoldPrefabs {
public:
    static constexpr const char* GOLD_SMALL = "prefabs/GoldSmall";
    static constexpr const char* GOLD_MIDDLE = "prefabs/GoldMiddle";
    static constexpr const char* GOLD_BIG = "prefabs/GoldBig";
    static constexpr const char* ITEM_FLY = "prefabs/ItemFly";
    // The coin sprite in the materials atlas.
    static constexpr const char* COIN_SPRITE = "Element-jb";

    // Registers the four builders (again after eng::Prefabs::Clear).
    static void Register();
    // Registers them when any is missing.
    static void EnsureRegistered();
    // A new object from the template asset of assetID (loaded through the asset registry on
    // first use). Throws std::runtime_error when the id is unknown or names no template.
    static eng::GameObject* Instantiate(int assetID);
};
