#include "game/room/scene/XFigurePrefabs.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/VLAssetItem.h"
#include "framework/assets/VLAssetsMananger.h"
#include "game/config/XAtlasManager.h"

namespace {
using nlohmann::json;

std::map<std::string, XFigurePrefabs::Decorator>& Decorators() {
    static std::map<std::string, XFigurePrefabs::Decorator> decorators;
    return decorators;
}

eng::Vec2 Pair(const json& j, const char* key, eng::Vec2 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// One sprite child (or the root's own renderer): the atlas sprite drawn at the figure's size.
eng::SpriteRenderer* AddSprite(eng::GameObject* go, const json& sprite, eng::Vec2 sizePx, const std::string& layer,
                               int order, const std::string& source) {
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetDrawMode(eng::SpriteDrawMode::Sliced);
    r->SetSize(sizePx / 100.0f);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    int atlas = sprite.value("atlas", 0);
    std::string name = sprite.value("name", "");
    if (atlas == 0 || name.empty()) {
        return eng::FailSoft(r, "{}: sprite without atlas or name", source);
    }
    try {
        auto* atlases = XAtlasManager::SP();
        atlases->SetSprite(atlases->GetSpriteOper(r, atlas, name));
    } catch (const std::exception& e) {
        eng::ErrorLog("{}: sprite {}/{}: {}", source, atlas, name, e.what());
    }
    return r;
}

int LayerOf(const json& j, int fallback) {
    auto it = j.find("layer");
    if (it == j.end() || !it->is_string()) return fallback;
    int l = eng::Layers::NameToLayer(it->get<std::string>());
    return l < 0 ? fallback : l;
}
} // namespace

void XFigurePrefabs::SetDecorator(const std::string& kind, Decorator decorator) {
    Decorators()[kind] = std::move(decorator);
}

void XFigurePrefabs::ClearDecorators() { Decorators().clear(); }

void XFigurePrefabs::DefineLayers() {
    if (eng::Layers::NameToLayer("RenovateHide") < 0) eng::Layers::Define(RENOVATE_HIDE_LAYER, "RenovateHide");
}

eng::GameObject* XFigurePrefabs::Build(const std::string& text, const std::string& sourceName,
                                       eng::GameObject* parent) {
    DefineLayers();
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("sprite")) {
        return eng::FailSoft(nullptr, "{}: not a figure", sourceName);
    }
    auto* root = eng::GameObject::Create(
        j.value("kind", std::string("figure")) + "-" + std::to_string(j.value("asset", 0)), parent);
    root->SetLayer(LayerOf(j, eng::Layers::DEFAULT));
    // The picture is a child so the root stays at the anchor and the offset is the figure's own.
    auto* body = eng::GameObject::Create("Body", root);
    eng::Vec2 off = Pair(j, "offset", {0, 0});
    body->GetTransform()->SetLocalPosition({off.x, off.y, 0});
    body->SetLayer(root->GetLayer());
    const std::string sortingLayer = j.value("sortingLayer", std::string("Room"));
    const int order = j.value("sortingOrder", 0);
    AddSprite(body, j["sprite"], Pair(j, "size", {100, 100}), sortingLayer, order, sourceName);
    for (const char* extra : {"upgradeMarker", "book"}) {
        auto it = j.find(extra);
        if (it == j.end() || !it->is_object()) continue;
        auto* child = eng::GameObject::Create(extra, root);
        eng::Vec2 o = Pair(*it, "offset", {0, 0});
        child->GetTransform()->SetLocalPosition({o.x, o.y, 0});
        child->SetLayer(LayerOf(*it, root->GetLayer()));
        AddSprite(child, *it, Pair(*it, "size", {48, 48}), sortingLayer, it->value("sortingOrder", order + 2),
                  sourceName);
        // Shown by the room when a desk is taken or an upgrade is reachable.
        child->SetActive(false);
    }
    const std::string kind = j.value("kind", std::string("figure"));
    if (auto it = Decorators().find(kind); it != Decorators().end() && it->second) it->second(root, j, sourceName);
    return root;
}

int XFigurePrefabs::RegisterAll() {
    int count = 0;
    auto* assets = VLAssetsMananger::SP();
    for (int32_t factroy : {1000, 2000, 3000}) {
        const auto* items = assets->GetAllAssetsToFactroyID(factroy);
        if (!items) continue;
        for (VLAssetItem* item : *items) {
            const std::string path = item->Path();
            if (eng::Prefabs::Has(path)) continue;
            auto text = eng::Resources::LoadText(path);
            if (!text) {
                eng::ErrorLog("asset {}: no figure file at {}", item->AssetID(), path);
                continue;
            }
            std::string body = *text;
            eng::Prefabs::Register(path, [body, path](eng::GameObject* parent) { return Build(body, path, parent); });
            ++count;
        }
    }
    return count;
}
