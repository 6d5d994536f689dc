#include "game/room/scene/XFigurePrefabs.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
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

// A part's picture written into the figure itself ({"shape": ...} or {"emoji": ...}, the atlas
// entry format). Parsed once per distinct text and shared, so every copy of a figure draws from
// the same rasterised picture.
std::shared_ptr<eng::Sprite> InlineSprite(const json& entry, const std::string& source) {
    static std::map<std::string, std::shared_ptr<eng::Sprite>> cache;
    const std::string key = entry.dump();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto atlas = eng::SpriteAtlas::Parse(json{{"sprites", {{"part", entry}}}}.dump(), source);
    auto sprite = atlas ? atlas->Find("part") : nullptr;
    if (sprite) cache[key] = sprite;
    return sprite;
}

// One extra picture of a figure (a chair behind the desk, a window's frame and view, chalk on a
// board, a shadow): a child of the root placed from the anchor.
void AddPart(eng::GameObject* root, const json& part, size_t index, const std::string& sortingLayer, int order,
             bool depth, float footY, const std::string& source) {
    auto* go = eng::GameObject::Create("Part" + std::to_string(index), root);
    go->SetLayer(root->GetLayer());
    const eng::Vec2 off = Pair(part, "offset", {0, 0});
    go->GetTransform()->SetLocalPosition({off.x, off.y, 0});
    const std::string layer = part.value("sortingLayer", sortingLayer);
    const int partOrder = part.contains("sortingLayer") ? part.value("order", 0) : order + part.value("order", 0);
    eng::WorldRenderer* renderer = nullptr;
    if (auto t = part.find("text"); t != part.end() && t->is_string()) {
        auto* text = go->AddComponent<eng::TextMesh>();
        text->SetText(t->get<std::string>());
        text->SetCharacterSize(part.value("fontSize", 26.0f) / 26.0f);
        eng::Color c = eng::Color::White();
        eng::ParseHexColor(part.value("color", std::string("#FFFFFF")), &c);
        text->SetColor(c);
        text->SetSortingLayerName(layer);
        text->SetSortingOrder(partOrder);
        renderer = text;
    } else {
        const json& sprite = part.contains("sprite") ? part["sprite"] : json::object();
        const eng::Vec2 size = Pair(part, "size", {100, 100});
        if (sprite.contains("atlas")) {
            renderer = AddSprite(go, sprite, size, layer, partOrder, source);
        } else {
            auto* r = go->AddComponent<eng::SpriteRenderer>();
            r->SetDrawMode(eng::SpriteDrawMode::Sliced);
            r->SetSize(size / 100.0f);
            r->SetSortingLayerName(layer);
            r->SetSortingOrder(partOrder);
            if (auto picture = InlineSprite(sprite, source))
                r->SetSprite(std::move(picture));
            else
                eng::ErrorLog("{}: part {} has no picture", source, index);
            renderer = r;
        }
        if (auto c = part.find("color"); c != part.end() && c->is_string()) {
            eng::Color tint;
            if (eng::ParseHexColor(c->get<std::string>(), &tint))
                static_cast<eng::SpriteRenderer*>(renderer)->SetColor(tint);
        }
    }
    // A part on its own sorting layer (a shadow on the floor) is not one of the standing pieces.
    if (depth && !part.contains("sortingLayer")) renderer->SetDepthSorted(true, part.value("depthY", footY) - off.y);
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
    // "size" and "offset" are the piece's place in the room (its slot and tap target); the main
    // picture may be drawn smaller inside it ("spriteSize", "spriteOffset" from the slot's centre).
    const eng::Vec2 size = Pair(j, "size", {100, 100});
    const eng::Vec2 spriteOff = Pair(j, "spriteOffset", {0, 0});
    if (spriteOff.x != 0 || spriteOff.y != 0)
        body->GetTransform()->SetLocalPosition({off.x + spriteOff.x, off.y + spriteOff.y, 0});
    auto* bodyRenderer = AddSprite(body, j["sprite"], Pair(j, "spriteSize", size), sortingLayer, order, sourceName);
    // Standing pieces are drawn by where they stand ("footY": from the anchor; default the slot's
    // bottom edge), so walkers pass in front of and behind them.
    const bool depth = j.value("depth", false);
    const float footY = j.value("footY", off.y - size.y / 200.0f);
    if (depth) bodyRenderer->SetDepthSorted(true, footY - off.y - spriteOff.y);
    if (auto parts = j.find("parts"); parts != j.end() && parts->is_array()) {
        for (size_t i = 0; i < parts->size(); ++i) {
            if ((*parts)[i].is_object()) AddPart(root, (*parts)[i], i, sortingLayer, order, depth, footY, sourceName);
        }
    }
    for (const char* extra : {"upgradeMarker", "book"}) {
        auto it = j.find(extra);
        if (it == j.end() || !it->is_object()) continue;
        auto* child = eng::GameObject::Create(extra, root);
        eng::Vec2 o = Pair(*it, "offset", {0, 0});
        child->GetTransform()->SetLocalPosition({o.x, o.y, 0});
        child->SetLayer(LayerOf(*it, root->GetLayer()));
        auto* r = AddSprite(child, *it, Pair(*it, "size", {48, 48}), sortingLayer, it->value("sortingOrder", order + 2),
                            sourceName);
        // A book lying on a desk is drawn with the desk, just after it.
        if (depth && it->contains("depthY")) r->SetDepthSorted(true, it->value("depthY", footY) - o.y);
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
