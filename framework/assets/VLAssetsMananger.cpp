/*
 * Fills the registry in two steps: the constructor installs the built-in factories and loaders,
 * then Init adds the caller's factories and reads the JSON table. Table rows pass through
 * Register, which makes the item with its factory and stores it. m_Assets owns the items, while
 * m_FactroyAssets keeps plain pointers to the same ones in registration order. LoadAsset and
 * ReleaseAsset find the item by id and pass the call on, so the user counts live in the items.
 */
#include "framework/assets/VLAssetsMananger.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/assets/VLAssetAtlas.h"
#include "framework/assets/VLAssetDBConfig.h"
#include "framework/assets/VLAssetGroup.h"
#include "framework/assets/VLAssetObject.h"
#include "framework/assets/VLAssetSprite.h"
#include "framework/director/VLDirector.h"

namespace {
// Sounds are object-kind assets; the clip kind claims the paths of WAV files.
std::shared_ptr<eng::AudioClip> LoadClip(const std::string& path) {
    static const std::string WAV = ".wav";
    // The size test comes first because the subtraction would wrap for a path shorter than four
    // characters. The match is case-sensitive: a.wav is claimed, a.WAV is not. The quiet null lets
    // LoadAny go on to the next kind or the text.
    if (path.size() < WAV.size() || path.compare(path.size() - WAV.size(), WAV.size(), WAV) != 0) return nullptr;
    return eng::AudioClip::LoadResource(path);
}
} // namespace

VLAssetsMananger::VLAssetsMananger() {
    m_Factroys[FACTROY_OBJECT] = KindOf<VLAssetObject>();
    m_Factroys[FACTROY_DBCONFIG] = KindOf<VLAssetDBConfig>();
    m_Factroys[FACTROY_ATLAS] = KindOf<VLAssetAtlas>();
    m_Factroys[FACTROY_SPRITE] = KindOf<VLAssetSprite>();
    m_Factroys[FACTROY_GROUP] = KindOf<VLAssetGroup>();
    // True lets object-kind assets reach clips through LoadAny; the atlas loader below leaves it
    // off and is reached only by type.
    VLResourceLoader::Register<eng::AudioClip>(LoadClip, true);
    VLResourceLoader::Register<eng::SpriteAtlas>([](const std::string& path) { return eng::SpriteAtlas::Load(path); });
    VLAssetAtlas::SetSpriteLookup(
        [](const eng::SpriteAtlas& atlas, const std::string& name) { return atlas.GetSprite(name); });
}

void VLAssetsMananger::Init(const std::map<int32_t, Kind>& factroyList) {
    const VLDirector* director = VLDirector::SP();
    Init(director ? director->EngineConfig().GlobalAssetsConfig() : std::string(), factroyList);
}

void VLAssetsMananger::Init(const std::string& globalAssetsConfig, const std::map<int32_t, Kind>& factroyList) {
    if (globalAssetsConfig.empty()) throw std::runtime_error(GLOBAL_ASSETS_NULL);
    // The map runs in ascending id order, so a reserved id is met before a valid one is stored:
    // with 50 and 101, 50 throws and m_Factroys is unchanged.
    for (const auto& [id, kind] : factroyList) {
        if (id <= ReservedFactroyID) throw std::runtime_error(FACTROY_ID_RESERVED);
        m_Factroys[id] = kind;
    }
    // The factories must be in place by now, since entries naming an unknown factory are skipped.
    ReadGlobalAssets(globalAssetsConfig);
}

void VLAssetsMananger::ReadGlobalAssets(const std::string& name) {
    // A temporary item outside the registry loads the table; text shares ownership, so it outlives
    // the Dispose below.
    VLAssetDBConfig item(-1, name);
    item.Load();
    auto text = item.Resource();
    item.Dispose();
    if (!text) {
        eng::ErrorLog("[{}] global asset table not found; no asset is registered", name);
        return;
    }
    nlohmann::json table = nlohmann::json::parse(text->Text(), nullptr, false);
    if (!table.is_array()) {
        eng::ErrorLog("[{}] global asset table is not a JSON array of factory entries", name);
        return;
    }
    // Each bad entry or asset is reported and left out; the rest of the table still registers.
    for (size_t e = 0; e < table.size(); ++e) {
        const auto& entry = table[e];
        // Each contains test goes before its lookup because reading a missing key from a const
        // JSON object is undefined.
        if (!entry.is_object() || !entry.contains("ID") || !entry["ID"].is_number_integer() ||
            !entry.contains("Assets") || !entry["Assets"].is_array()) {
            eng::ErrorLog("[{}] entry {}: needs an integer \"ID\" and an \"Assets\" array, skipped", name, e + 1);
            continue;
        }
        int64_t factroyID = entry["ID"].get<int64_t>();
        const auto& assets = entry["Assets"];
        if (factroyID != static_cast<int32_t>(factroyID) || !HasFactroy(static_cast<int32_t>(factroyID))) {
            eng::ErrorLog("[{}] entry {}: factory id {} is not registered, its {} assets skipped", name, e + 1,
                          factroyID, assets.size());
            continue;
        }
        for (size_t a = 0; a < assets.size(); ++a) {
            const auto& asset = assets[a];
            if (!asset.is_object() || !asset.contains("ID") || !asset["ID"].is_number_integer() ||
                !asset.contains("FilePath") || !asset["FilePath"].is_string() ||
                asset["ID"].get<int64_t>() != static_cast<int32_t>(asset["ID"].get<int64_t>())) {
                eng::ErrorLog("[{}] entry {} asset {}: needs an integer \"ID\" and a \"FilePath\" text, skipped", name,
                              e + 1, a + 1);
                continue;
            }
            Register(static_cast<int32_t>(factroyID), asset["ID"].get<int32_t>(), asset["FilePath"].get<std::string>());
        }
    }
}

bool VLAssetsMananger::Register(int32_t factroyID, int32_t assetID, const std::string& path) {
    if (m_Assets.count(assetID)) return false;
    auto kind = m_Factroys.find(factroyID);
    if (kind == m_Factroys.end()) return false;
    auto item = kind->second(assetID, path);
    // The plain pointer is taken before the move empties item. It stays valid because m_Assets
    // erases nothing.
    m_FactroyAssets[factroyID].push_back(item.get());
    m_Assets.emplace(assetID, std::move(item));
    return true;
}

VLAssetItem* VLAssetsMananger::LoadAsset(int32_t assetID) {
    auto it = m_Assets.find(assetID);
    if (it == m_Assets.end())
        throw std::runtime_error(fmt::format("No assetID: {} in the Assets SortedList ", assetID));
    // The user is counted even when nothing loads, so the call still needs its ReleaseAsset; a
    // later LoadAsset tries the empty item again.
    it->second->Load();
    return it->second.get();
}

void VLAssetsMananger::ReleaseAsset(int32_t assetID) {
    auto it = m_Assets.find(assetID);
    if (it != m_Assets.end()) it->second->Dispose();
}

VLResourceRef VLAssetsMananger::GetAsset(int32_t assetID) const {
    auto it = m_Assets.find(assetID);
    return it == m_Assets.end() ? VLResourceRef() : it->second->Go();
}

const std::vector<VLAssetItem*>* VLAssetsMananger::GetAllAssetsToFactroyID(int32_t factroyID) const {
    auto it = m_FactroyAssets.find(factroyID);
    // The pointer stays valid as the map grows, but a later Register for this factory may move the
    // vector's elements.
    return it == m_FactroyAssets.end() ? nullptr : &it->second;
}

VLAssetItem* VLAssetsMananger::GetItem(int32_t assetID) const {
    auto it = m_Assets.find(assetID);
    return it == m_Assets.end() ? nullptr : it->second.get();
}
