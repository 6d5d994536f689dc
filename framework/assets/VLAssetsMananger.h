// The asset registry: every loadable resource by numeric asset id, with the factory (kind) that
// decides how it loads, filled once from the global asset table and never shrunk. Items count
// their users; a resource is loaded by the first LoadAsset and dropped by the last ReleaseAsset.
// Created by the director after the scheduler; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/VLAssetItem.h"
#include "framework/utility/VLSingleton.h"

class VLAssetsMananger : public VLSingleton<VLAssetsMananger> {
public:
    static constexpr int32_t ReservedFactroyID = 100;
    static constexpr int32_t FACTROY_OBJECT = 0;
    static constexpr int32_t FACTROY_DBCONFIG = 1;
    static constexpr int32_t FACTROY_ATLAS = 2;
    static constexpr int32_t FACTROY_SPRITE = 3;
    static constexpr int32_t FACTROY_GROUP = 99;
    static constexpr const char* GLOBAL_ASSETS_NULL = "GlobalAssetsConfig is Null";
    static constexpr const char* FACTROY_ID_RESERVED = "FactroyID don't less than or equal to 100!";

    // Makes the item of one kind for (asset id, path).
    using Kind = std::function<std::unique_ptr<VLAssetItem>(int32_t assetID, const std::string& path)>;
    template <typename TItem> static Kind KindOf() {
        return [](int32_t id, const std::string& path) { return std::make_unique<TItem>(id, path); };
    }

    VLAssetsMananger();

    // Adds the game's factories and reads the global asset table named in the engine
    // configuration. Throws std::runtime_error with GLOBAL_ASSETS_NULL or FACTROY_ID_RESERVED.
    void Init(const std::map<int32_t, Kind>& factroyList);
    void Init(const std::string& globalAssetsConfig, const std::map<int32_t, Kind>& factroyList);

    // Loads the asset or counts one more user. Throws std::runtime_error for an unknown id.
    VLAssetItem* LoadAsset(int32_t assetID);
    // One user fewer; nothing for an unknown id.
    void ReleaseAsset(int32_t assetID);
    // The loaded resource, or empty (unknown id, not loaded, nothing at its path).
    VLResourceRef GetAsset(int32_t assetID) const;
    // The loaded resource as T, or null when absent or of another type.
    template <typename T> std::shared_ptr<T> GetAsset(int32_t assetID) const { return GetAsset(assetID).As<T>(); }
    // The items of a factory in registration order, or null.
    const std::vector<VLAssetItem*>* GetAllAssetsToFactroyID(int32_t factroyID) const;

    bool Has(int32_t assetID) const { return m_Assets.count(assetID) > 0; }
    VLAssetItem* GetItem(int32_t assetID) const;
    bool HasFactroy(int32_t factroyID) const { return m_Factroys.count(factroyID) > 0; }
    // Registers one asset; the first registration of an id stays. False when the id was taken or
    // the factory is unknown.
    bool Register(int32_t factroyID, int32_t assetID, const std::string& path);

private:
    void ReadGlobalAssets(const std::string& name);

    std::map<int32_t, Kind> m_Factroys;
    std::map<int32_t, std::unique_ptr<VLAssetItem>> m_Assets;
    std::map<int32_t, std::vector<VLAssetItem*>> m_FactroyAssets;
};
