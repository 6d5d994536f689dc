/*
 * Writes the table managers' fixed failure lines and makes compiler type names readable for them.
 */
#include "framework/config/VLCfgLog.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "engine/core/Error.h"

void VLCfgLog::TextNull(const std::string& managerName) {
    eng::ErrorLog("Failed to init TabManager:{}, text is null", managerName);
}

void VLCfgLog::AlreadyInited(const std::string& tableName) {
    eng::ErrorLog("Failed to init TabManager:{}, already inited", tableName);
}

std::string VLCfgLog::Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; on failure
    // the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}
