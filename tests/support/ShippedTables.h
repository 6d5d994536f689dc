// Loads the seventeen shipped tables from the source tree into their managers, without the asset
// registry, for tests and fuzz targets that check player data against the real content.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "framework/assets/VLTextAsset.h"
#include "framework/config/IConfigManager.h"
#include "game/config/XDBConfigManager.h"

inline bool LoadShippedTables() {
    XDBConfigManager::Init();
    bool all = true;
    for (const auto& [id, manager] : XDBConfigManager::Registry()) {
        const std::string file = std::string(MS_SOURCE_DIR) + "/assets/tables/" + std::to_string(id) + ".json";
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        VLTextAsset asset("tables/" + std::to_string(id), text);
        all = manager()->Init(&asset) && in.good() && all;
    }
    return all;
}
