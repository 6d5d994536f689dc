// The table managers' log lines, in one place so that every manager writes the same texts. Each
// line starts with "[ERROR]" and goes to the engine log; loading carries on. Main thread.
#pragma once

#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/Error.h"

class VLCfgLog {
public:
    // "[ERROR] Failed to init TabManager:{0}, text is null"
    static void TextNull(const std::string& managerName);
    // "[ERROR] Failed to init TabManager:{0}, already inited"
    static void AlreadyInited(const std::string& tableName);
    // "[ERROR] [asset] Failed to init TabManager, multi key:{0}"
    template <typename K> static void MultiKey(const std::string& assetName, const K& key) {
        eng::ErrorLog("[{}] Failed to init TabManager, multi key:{}", assetName, key);
    }
    // "[ERROR] Failed to init TabManager, multi key:{0}" (the monster and furniture tables)
    template <typename K> static void MultiKeyNoName(const K& key) {
        eng::ErrorLog("Failed to init TabManager, multi key:{}", key);
    }
    // "[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{n}"
    template <typename K1, typename K2>
    static void MultiKey2(const std::string& tableName, const K1& k1, const K2& k2, int line) {
        eng::ErrorLog("Failed to init TabManager:{}, multi key1:{}, key2:{}, line:{}", tableName, k1, k2, line);
    }

    // Readable class name of T for the messages that have no table text to name.
    template <typename T> static std::string TypeName() { return Demangle(typeid(T).name()); }
    static std::string Demangle(const char* mangled);
};
