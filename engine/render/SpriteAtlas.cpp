/*
 * Turns atlas JSON into a map of shared sprites. Load fetches the text and hands it to Parse,
 * which creates a Sprite for each entry and lets ReadSprite overwrite its defaults. ReadSprite
 * reports failure as a reason text, so a bad entry costs only itself, while a bad document yields
 * no atlas. The small readers treat a missing key as success and leave the default in place.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"

namespace eng {

namespace {

using nlohmann::json;

bool ReadVec2(const json& j, const char* key, Vec2* out) {
    // Tested first because operator[] on a const json must not be given a missing key.
    if (!j.contains(key)) return true;
    const json& v = j[key];
    // Integers pass is_number too, so [100, 50] is read as 100.0 and 50.0.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    *out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

bool ReadColor(const json& j, const char* key, Color* out) {
    if (!j.contains(key)) return true;
    return j[key].is_string() && ParseHexColor(j[key].get<std::string>(), out);
}

bool ReadFloat(const json& j, const char* key, float* out) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number()) return false;
    *out = j[key].get<float>();
    return true;
}

// Fills s from one entry; returns the reason on failure.
std::string ReadSprite(const json& e, Sprite& s) {
    if (!e.is_object()) return "entry is not an object";
    int sources = (e.contains("emoji") ? 1 : 0) + (e.contains("shape") ? 1 : 0) + (e.contains("image") ? 1 : 0);
    // The branches below rely on this: the last one reads "shape" without testing for it. An entry
    // with both emoji and shape counts 2 and is refused, as is one with none.
    if (sources != 1) return "needs exactly one of emoji, shape or image";
    if (e.contains("emoji")) {
        if (!e["emoji"].is_string() || e["emoji"].get<std::string>().empty()) return "emoji is not a text";
        s.source = SpriteSource::Emoji;
        s.emoji = e["emoji"].get<std::string>();
    } else if (e.contains("image")) {
        if (!e["image"].is_string()) return "image is not a path";
        std::string path = e["image"].get<std::string>();
        // SpriteCache appends this path to the resource root. Two dots in a row refuse it even
        // inside a file name, such as "a..b.png".
        if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos)
            return "image path leaves the assets";
        s.source = SpriteSource::Image;
        s.image = path;
    } else {
        if (!e["shape"].is_string()) return "shape is not a text";
        std::string shape = e["shape"].get<std::string>();
        s.source = SpriteSource::Shape;
        if (shape == "roundrect")
            s.shape = SpriteShape::RoundRect;
        else if (shape == "rect")
            s.shape = SpriteShape::Rect;
        else if (shape == "circle")
            s.shape = SpriteShape::Circle;
        else if (shape == "gradient")
            s.shape = SpriteShape::Gradient;
        else
            return "unknown shape '" + shape + "'";
    }
    // Both sides must be above zero, so [0, 50] fails; without the key the default 100 x 100
    // passes.
    if (!ReadVec2(e, "size", &s.size) || s.size.x <= 0 || s.size.y <= 0) return "bad size";
    if (!ReadVec2(e, "pivot", &s.pivot)) return "bad pivot";
    if (!ReadColor(e, "fill", &s.fill)) return "bad fill colour";
    // Copied before fill2 is read, so an entry with only fill gets that colour at both gradient
    // ends instead of the default white.
    s.fill2 = s.fill;
    if (!ReadColor(e, "fill2", &s.fill2)) return "bad fill2 colour";
    if (!ReadColor(e, "border", &s.border)) return "bad border colour";
    if (!ReadFloat(e, "radius", &s.radius) || !ReadFloat(e, "borderWidth", &s.borderWidth))
        return "bad radius or border";
    if (e.contains("vertical")) {
        if (!e["vertical"].is_boolean()) return "vertical is not a boolean";
        s.vertical = e["vertical"].get<bool>();
    }
    if (e.contains("slice")) {
        const json& v = e["slice"];
        if (!v.is_array() || v.size() != 4) return "slice needs four numbers";
        for (int i = 0; i < 4; ++i) {
            if (!v[i].is_number() || v[i].get<float>() < 0) return "slice needs four numbers";
            s.slice[i] = v[i].get<float>();
        }
    }
    return {};
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& resourceName) {
    auto text = Resources::LoadText(resourceName);
    if (!text) {
        return FailSoft(nullptr, "atlas {}: not found", resourceName);
    }
    return Parse(*text, resourceName);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& text, const std::string& sourceName) {
    // With exceptions turned off, malformed text gives a discarded value, which is tested for
    // first.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("sprites") || !j["sprites"].is_object()) {
        return FailSoft(nullptr, "atlas {}: not an atlas (needs an object \"sprites\")", sourceName);
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->m_Name = sourceName;
    for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it) {
        auto s = std::make_shared<Sprite>();
        s->name = it.key();
        std::string why = ReadSprite(it.value(), *s);
        // The half-filled sprite is dropped here. An atlas whose entries all fail is still
        // returned, with no sprites in it.
        if (!why.empty()) {
            ErrorLog("atlas {}: sprite '{}' skipped: {}", sourceName, it.key(), why);
            continue;
        }
        atlas->m_Sprites[it.key()] = std::move(s);
    }
    return atlas;
}

// The caller shares ownership, so the sprite stays valid after the atlas is gone.
std::shared_ptr<Sprite> SpriteAtlas::Find(const std::string& spriteName) const {
    auto it = m_Sprites.find(spriteName);
    return it == m_Sprites.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    // Map order, so the names come out sorted.
    for (const auto& [k, v] : m_Sprites) out.push_back(k);
    return out;
}

} // namespace eng
