// Deployment settings (time service, data folder, save key, window size...): defaults set in
// code, an optional JSON settings file, then command-line values, later ones winning. Values are
// kept as text and read typed. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace eng {

class Settings {
public:
    static void SetDefault(const std::string& key, const std::string& value);
    static void Set(const std::string& key, const std::string& value);
    // Reads a flat JSON object of settings; returns false (and logs) when the file is unreadable.
    static bool LoadFile(const std::string& path);

    static std::optional<std::string> Find(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static double GetDouble(const std::string& key, double fallback = 0.0);
    static bool GetBool(const std::string& key, bool fallback = false);

    static void Clear();
};

} // namespace eng
