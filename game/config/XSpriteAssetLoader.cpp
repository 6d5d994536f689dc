#include "game/config/XSpriteAssetLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/assets/VLAssetAtlas.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLResourceLoader.h"

using json = nlohmann::json;

std::shared_ptr<eng::Sprite> XSpriteAssetLoader::Parse(const std::string& text, const std::string& source) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.value("kind", std::string()) != "sprite") {
        return eng::FailSoft(nullptr, "{}: not a sprite figure", source);
    }
    const json* sprite = j.contains("sprite") && j["sprite"].is_object() ? &j["sprite"] : nullptr;
    // A const object's operator[] must only see members that exist.
    const int atlasID = sprite && sprite->contains("atlas") && (*sprite)["atlas"].is_number_integer()
                            ? (*sprite)["atlas"].get<int>()
                            : 0;
    const std::string name =
        sprite && sprite->contains("name") && (*sprite)["name"].is_string() ? (*sprite)["name"].get<std::string>() : "";
    if (atlasID == 0 || name.empty()) {
        return eng::FailSoft(nullptr, "{}: sprite figure without atlas or name", source);
    }
    auto* assets = VLAssetsMananger::SP();
    auto* atlas = assets->Has(atlasID) ? dynamic_cast<VLAssetAtlas*>(assets->GetItem(atlasID)) : nullptr;
    if (!atlas) {
        return eng::FailSoft(nullptr, "{}: asset {} is not an atlas", source, atlasID);
    }
    // The atlas stays loaded for the process, as the atlas manager keeps its atlases.
    if (!atlas->Atlas()) assets->LoadAsset(atlasID);
    std::shared_ptr<eng::Sprite> found = atlas->GetSprite(name);
    if (!found) eng::ErrorLog("{}: atlas {} has no sprite {}", source, atlasID, name);
    return found;
}

void XSpriteAssetLoader::Register() {
    VLResourceLoader::Register<eng::Sprite>([](const std::string& path) -> std::shared_ptr<eng::Sprite> {
        std::optional<std::string> text = eng::Resources::LoadText(path);
        if (!text) {
            return eng::FailSoft(nullptr, "sprite asset {}: no such file", path);
        }
        return Parse(*text, path);
    });
}
