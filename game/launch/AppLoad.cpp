#include "game/launch/AppLoad.h"

#include <exception>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "framework/assets/VLAssetObject.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/audio/VLAudioManager.h"
#include "framework/config/IConfigManager.h"
#include "game/config/XDBConfigManager.h"
#include "game/config/XSpriteAssetLoader.h"

namespace {
std::map<int32_t, VLAssetsMananger::Kind> GameFactroys() {
    auto object = VLAssetsMananger::KindOf<VLAssetObject>();
    return {{AppLoad::FACTROY_CATEGORY_1, object},
            {AppLoad::FACTROY_CATEGORY_2, object},
            {AppLoad::FACTROY_CATEGORY_3, object},
            {AppLoad::FACTROY_CATEGORY_4, object}};
}

// The audio manager plays the clips already loaded in the registry (the launch group loads them).
void UseRegistryClips() {
    if (!VLAudioManager::Exists()) return;
    VLAudioManager::SP()->SetClipProvider(
        [](int assetID) { return VLAssetsMananger::SP()->GetAsset<eng::AudioClip>(assetID); });
}
} // namespace

void AppLoad::LoadResConfig() {
    VLAssetsMananger::SP()->Init(GameFactroys());
    XSpriteAssetLoader::Register();
    UseRegistryClips();
}

void AppLoad::LoadResConfig(const std::string& globalAssetsConfig) {
    VLAssetsMananger::SP()->Init(globalAssetsConfig, GameFactroys());
    XSpriteAssetLoader::Register();
    UseRegistryClips();
}

void AppLoad::LoadDBConfig() {
    auto* assets = VLAssetsMananger::SP();
    const auto* tables = assets->GetAllAssetsToFactroyID(VLAssetsMananger::FACTROY_DBCONFIG);
    if (!tables) {
        eng::ErrorLog("the global asset table lists no configuration table");
        return;
    }
    // Copy the list: loading never registers assets, but the loop must not depend on that.
    const std::vector<VLAssetItem*> items = *tables;
    for (VLAssetItem* item : items) {
        const int32_t id = item->AssetID();
        IConfigManager* manager = XDBConfigManager::GetConfig(id);
        if (!manager) {
            eng::ErrorLog("[{}] table {} has no table manager, not loaded", item->Path(), id);
            continue;
        }
        assets->LoadAsset(id);
        auto text = assets->GetAsset<VLTextAsset>(id);
        if (!text) eng::ErrorLog("[{}] table {} could not be read", item->Path(), id);
        try {
            manager->Init(text.get());
        } catch (const std::exception& e) {
            // A manager that fails in an unforeseen way costs its own table, not the start-up.
            eng::ErrorLog("[{}] table {} failed to load: {}", item->Path(), id, e.what());
        }
    }
}
