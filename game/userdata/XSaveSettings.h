// Deployment settings of the save files: the cipher key (a setting, so that a build can change
// it without code; the default is the key every existing save was written with) and the bound
// on how long a flush at background or quit may take. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class XSaveSettings {
public:
    static constexpr const char* SAVE_KEY = "save.key";
    static constexpr const char* DEFAULT_SAVE_KEY = "ReQuilbra-804263";
    static constexpr const char* FLUSH_TIMEOUT_MS = "save.flush_timeout_ms";
    static constexpr int DEFAULT_FLUSH_TIMEOUT_MS = 2000;

    static void RegisterDefaults();
    // The key as bytes (the UTF-8 of the setting's text).
    static std::vector<uint8_t> Key();
    static std::chrono::milliseconds FlushTimeout();
};
