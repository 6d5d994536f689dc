/*
 * Resolves the deployment settings when they are asked for, falling back to built-in values or,
 * for the certificate, to a file in the user's configuration directory.
 */
#include "game/userdata/rule/XDefine.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Settings.h"
#include "game/userdata/XSaveSettings.h"

// One key for saves and the time service's answers: the save settings own it.
std::vector<uint8_t> XDefine::Key() { return XSaveSettings::Key(); }

std::string XDefine::TimeUrl() {
    std::string url = eng::Settings::GetString(TIME_URL_SETTING, DEFAULT_TIME_URL);
    // A setting that is present but empty counts as unset.
    return url.empty() ? std::string(DEFAULT_TIME_URL) : url;
}

std::string XDefine::DefaultTimeCaFile() {
    namespace fs = std::filesystem;
    fs::path base;
    // An empty variable is treated like a missing one; otherwise the path would become relative to
    // the working directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        return "";
    return (base / "monsterschool" / "timed-cert.pem").string();
}

std::string XDefine::TimeCaFile() {
    if (auto set = eng::Settings::Find(TIME_CA_SETTING); set && !set->empty()) return *set;
    std::string def = DefaultTimeCaFile();
    std::error_code ec;
    // The error_code overload reports an unreadable path as false instead of throwing.
    if (!def.empty() && std::filesystem::is_regular_file(def, ec)) return def;
    return "";
}
