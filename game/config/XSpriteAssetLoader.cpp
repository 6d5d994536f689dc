/*
 * Turns the JSON text of a sprite figure into a shared sprite taken from an atlas. Register
 * installs a loader for eng::Sprite that reads the text at a path and passes it to Parse. Parse
 * checks the figure, finds its atlas in the asset registry, loads the atlas if needed and then
 * looks the sprite up by name.
 */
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
    // With exceptions switched off, malformed text gives a discarded value instead of a throw.
    json j = json::parse(text, nullptr, false);
    // The object test must come before value(), which throws on a non-object.
    if (j.is_discarded() || !j.is_object() || j.value("kind", std::string()) != "sprite") {
        return eng::FailSoft(nullptr, "{}: not a sprite figure", source);
    }
    // Members are looked up with find: a missing one must read as absent, not as a lookup fault.
    auto member = [](const json& object, const char* key) -> const json* {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    };
    const json* sprite = member(j, "sprite");
    // A "sprite" member of another type counts as absent, so the atlas and name test below reports
    // it.
    if (sprite && !sprite->is_object()) sprite = nullptr;
    const json* atlasField = sprite ? member(*sprite, "atlas") : nullptr;
    const json* nameField = sprite ? member(*sprite, "name") : nullptr;
    // Zero stands for a missing atlas. A quoted "7" or a 7.0 is not an integer in JSON and also
    // ends up as 0.
    const int atlasID = atlasField && atlasField->is_number_integer() ? atlasField->get<int>() : 0;
    const std::string name = nameField && nameField->is_string() ? nameField->get<std::string>() : "";
    if (atlasID == 0 || name.empty()) {
        return eng::FailSoft(nullptr, "{}: sprite figure without atlas or name", source);
    }
    auto* assets = VLAssetsMananger::SP();
    // An unregistered id and an asset of another type both give null here and share one report.
    auto* atlas = assets->Has(atlasID) ? dynamic_cast<VLAssetAtlas*>(assets->GetItem(atlasID)) : nullptr;
    if (!atlas) {
        return eng::FailSoft(nullptr, "{}: asset {} is not an atlas", source, atlasID);
    }
    // The atlas stays loaded for the process, as the atlas manager keeps its atlases.
    if (!atlas->Atlas()) assets->LoadAsset(atlasID);
    // Looked up after the load above, since the atlas may have had no content before it.
    std::shared_ptr<eng::Sprite> found = atlas->GetSprite(name);
    if (!found) eng::ErrorLog("{}: atlas {} has no sprite {}", source, atlasID, name);
    return found;
}

void XSpriteAssetLoader::Register() {
    // The lambda captures nothing, so it can be kept after Register returns. The path doubles as
    // the source named in Parse's messages.
    VLResourceLoader::Register<eng::Sprite>([](const std::string& path) -> std::shared_ptr<eng::Sprite> {
        std::optional<std::string> text = eng::Resources::LoadText(path);
        if (!text) {
            return eng::FailSoft(nullptr, "sprite asset {}: no such file", path);
        }
        return Parse(*text, path);
    });
}
