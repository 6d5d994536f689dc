/*
 * Reads the loaded text as a JSON array, loads each accepted id through the registry and keeps it
 * in m_Members, so that dispose releases exactly those loads. An id listed twice is loaded twice
 * and released twice.
 */
#include "framework/assets/VLAssetGroup.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "framework/assets/VLAssetsMananger.h"

void VLAssetGroup::loadComplete() {
    m_Members.clear();
    auto text = Resource();
    // With exceptions off, bad JSON gives a discarded value, which fails the array test below.
    nlohmann::json ids = nlohmann::json::parse(text->Text(), nullptr, false);
    if (!ids.is_array()) {
        eng::ErrorLog("[{}] asset group {} is not a JSON array of asset ids", Path(), AssetID());
        return;
    }
    auto* assets = VLAssetsMananger::SP();
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto& id = ids[i];
        // A bad member is left out rather than ending the load half-way with members held.
        if (!id.is_number_integer()) {
            eng::ErrorLog("[{}] asset group {} row {}: not an asset id, skipped", Path(), AssetID(), i + 1);
            continue;
        }
        int64_t member = id.get<int64_t>();
        // The last test stops wrapped ids: 4294967301 casts to 5 and would otherwise pass as asset
        // 5 if that is registered.
        if (member == AssetID() || !assets->Has(static_cast<int32_t>(member)) ||
            member != static_cast<int32_t>(member)) {
            eng::ErrorLog("[{}] asset group {} row {}: asset {} cannot be a member, skipped", Path(), AssetID(), i + 1,
                          member);
            continue;
        }
        m_Members.push_back(static_cast<int32_t>(member));
        assets->LoadAsset(static_cast<int32_t>(member));
    }
}

void VLAssetGroup::dispose() {
    auto* assets = VLAssetsMananger::SP();
    for (int32_t member : m_Members) assets->ReleaseAsset(member);
    m_Members.clear();
}
