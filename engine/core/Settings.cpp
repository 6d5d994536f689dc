/*
 * Keeps two text maps, one for defaults and one for set values, and looks in the values first
 * whenever a setting is read. LoadFile and Set write the same map, so the later call wins and the
 * file must be loaded before command-line values are set. The typed getters parse the text at each
 * read.
 */
#include "engine/core/Settings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace eng {

namespace {
struct Store {
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> values;
};
Store& S() {
    static Store s;
    return s;
}
} // namespace

void Settings::SetDefault(const std::string& key, const std::string& value) { S().defaults[key] = value; }
void Settings::Set(const std::string& key, const std::string& value) { S().values[key] = value; }

bool Settings::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return FailSoft(false, "cannot read settings file {}", path);
    }
    try {
        auto j = nlohmann::json::parse(in);
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        // Text is stored without its quotes, other JSON as its text: 8080 becomes "8080" and true
        // becomes "true", which GetBool accepts.
        for (auto& [k, v] : j.items()) S().values[k] = v.is_string() ? v.get<std::string>() : v.dump();
        return true;
    } catch (const std::exception& e) {
        return FailSoft(false, "settings file {} is not valid: {}", path, e.what());
    }
}

std::optional<std::string> Settings::Find(const std::string& key) {
    if (auto it = S().values.find(key); it != S().values.end()) return it->second;
    if (auto it = S().defaults.find(key); it != S().defaults.end()) return it->second;
    return std::nullopt;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    return Find(key).value_or(fallback);
}

// stoi reads a leading number, so "12px" gives 12; "abc" or a number too big for int gives the
// fallback.
int Settings::GetInt(const std::string& key, int fallback) {
    auto v = Find(key);
    if (!v) return fallback;
    try {
        return std::stoi(*v);
    } catch (...) {
        return fallback;
    }
}

double Settings::GetDouble(const std::string& key, double fallback) {
    auto v = Find(key);
    if (!v) return fallback;
    try {
        return std::stod(*v);
    } catch (...) {
        return fallback;
    }
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    auto v = Find(key);
    if (!v) return fallback;
    // Other text, such as "TRUE", is false rather than the fallback.
    return *v == "1" || *v == "true" || *v == "yes" || *v == "on";
}

void Settings::Clear() {
    S().values.clear();
    S().defaults.clear();
}

} // namespace eng
