// One entry of the asset registry: an asset id, its resource path, and (in the derived kinds) the
// loaded resource with the number of users holding it. Owned by VLAssetsMananger for the life of
// the process. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "framework/assets/VLResourceRef.h"

class VLAssetItem {
public:
    VLAssetItem(int32_t assetID, std::string path) : m_AssetID(assetID), m_Path(std::move(path)) {}
    virtual ~VLAssetItem() = default;
    VLAssetItem(const VLAssetItem&) = delete;
    VLAssetItem& operator=(const VLAssetItem&) = delete;

    int32_t AssetID() const { return m_AssetID; }
    const std::string& Path() const { return m_Path; }

    // The loaded resource, empty while not loaded or when the path holds nothing.
    virtual VLResourceRef Go() const = 0;
    virtual int32_t RefCount() const = 0;
    // One more user; the first one loads the resource.
    virtual void Load() = 0;
    // One user fewer; the last one drops the resource.
    virtual void Dispose() = 0;

protected:
    virtual void loadComplete() {}
    virtual void dispose() {}

private:
    int32_t m_AssetID;
    std::string m_Path;
};
