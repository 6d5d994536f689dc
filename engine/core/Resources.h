// Read-only resources shipped in the assets folder, addressed by name without extension
// ("VLEngineConfig" finds assets/VLEngineConfig.json). Names are relative paths inside the assets
// folder; a name that would leave it is refused. Main thread (and the loader) only.
#pragma once

#include <optional>
#include <string>

namespace eng {

class Resources {
public:
    static void SetRoot(const std::string& assetsFolder);
    static const std::string& Root();
    // Full path of the named resource (tries the name, then .json, .txt, .bytes), or empty.
    static std::string Find(const std::string& name);
    static bool Exists(const std::string& name) { return !Find(name).empty(); }
    static std::optional<std::string> LoadText(const std::string& name);
};

} // namespace eng
