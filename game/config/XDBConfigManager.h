// The registry from table id to table manager that start-up fills (Init) before the tables are
// loaded. It holds accessors rather than pointers, so managers reset by tests are made afresh on
// the next lookup. Static; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

class IConfigManager;

class XDBConfigManager {
public:
    // Registers the seventeen game tables; a repeated call changes nothing.
    static void Init();
    // The manager registered under the table id, or null.
    static IConfigManager* GetConfig(int32_t id);
    static const std::map<int32_t, std::function<IConfigManager*()>>& Registry();
    static void Clear();

private:
    static std::map<int32_t, std::function<IConfigManager*()>>& Table();
};
