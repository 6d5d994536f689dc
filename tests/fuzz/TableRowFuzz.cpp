// A configuration table as the game reads it: the first byte picks one of the seventeen tables,
// the rest is the table's text. Parsing and indexing must survive any text (bad rows are logged
// and left out, never a crash, an endless loop or a read out of bounds).
// fuzz-link: msgame
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/config/IConfigManager.h"
#include "game/config/XDBConfigManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every rejected row logs an [ERROR] line; at fuzzing speed that is noise only.
    eng::Log::Init(eng::Log::Level::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    XDBConfigManager::Init();
    const auto& registry = XDBConfigManager::Registry();
    auto it = registry.begin();
    std::advance(it, data[0] % registry.size());
    VLTextAsset text("tables/" + std::to_string(it->first),
                     std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    it->second()->Init(&text);
    eng::SingletonRegistry::ResetAll();
    return 0;
}
