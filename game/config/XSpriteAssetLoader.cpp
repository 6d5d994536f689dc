#include "game/config/XSpriteAssetLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/assets/VLAssetAtlas.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLResourceLoader.h"

using json = nlohmann::json;

std::shared_ptr<eng::Sprite> XSpriteAssetLoader::Parse(const std::string& text, const std::string& source) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.value("kind", std::string()) != "sprite") {
        eng::Log::Error("[ERROR] {}: not a sprite figure", source);
        return nullptr;
    }
    const json* sprite = j.contains("sprite") && j["sprite"].is_object() ? &j["sprite"] : nullptr;
    const int atlasID = sprite && (*sprite)["atlas"].is_number_integer() ? (*sprite)["atlas"].get<int>() : 0;
    const std::string name = sprite && (*sprite)["name"].is_string() ? (*sprite)["name"].get<std::string>() : "";
    if (atlasID == 0 || name.empty()) {
        eng::Log::Error("[ERROR] {}: sprite figure without atlas or name", source);
        return nullptr;
    }
    auto* assets = VLAssetsMananger::SP();
    auto* atlas = assets->Has(atlasID) ? dynamic_cast<VLAssetAtlas*>(assets->GetItem(atlasID)) : nullptr;
    if (!atlas) {
        eng::Log::Error("[ERROR] {}: asset {} is not an atlas", source, atlasID);
        return nullptr;
    }
    // The atlas stays loaded for the process, as the atlas manager keeps its atlases.
    if (!atlas->Atlas()) assets->LoadAsset(atlasID);
    std::shared_ptr<eng::Sprite> found = atlas->GetSprite(name);
    if (!found) eng::Log::Error("[ERROR] {}: atlas {} has no sprite {}", source, atlasID, name);
    return found;
}

void XSpriteAssetLoader::Register() {
    VLResourceLoader::Register<eng::Sprite>([](const std::string& path) -> std::shared_ptr<eng::Sprite> {
        std::optional<std::string> text = eng::Resources::LoadText(path);
        if (!text) {
            eng::Log::Error("[ERROR] sprite asset {}: no such file", path);
            return nullptr;
        }
        return Parse(*text, path);
    });
}
