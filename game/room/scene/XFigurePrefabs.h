// Template builders for the room figures (assets/figures/<assetId>.json): one prefab per figure
// under "figures/<assetId>", registered at start-up so the asset registry can load furniture,
// monster and teacher assets by id. Builds sprite objects only; main thread only.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {
class GameObject;
}

class XFigurePrefabs {
public:
    // Adds the behaviour components of one kind of figure ("monster", "classroomDesk", "coin"...)
    // after its sprites are built. The room modules that own those components install theirs at
    // start-up, so this builder stays free of them. One decorator per kind; a later one replaces it.
    using Decorator =
        std::function<void(eng::GameObject* root, const nlohmann::json& figure, const std::string& source)>;
    static void SetDecorator(const std::string& kind, Decorator decorator);
    static void ClearDecorators();

    // The object layer renovation mode hides (desk books, research displays, health bars).
    static constexpr int RENOVATE_HIDE_LAYER = 8;
    static void DefineLayers();
    // Registers every figure the global asset table names under a "figures/" path. Returns how
    // many were registered; unreadable figure files are logged and skipped.
    static int RegisterAll();
    // Builds one figure from its JSON text (sourceName names it in error lines); null when the
    // text is not a figure.
    static eng::GameObject* Build(const std::string& text, const std::string& sourceName, eng::GameObject* parent);
};
