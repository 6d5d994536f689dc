/*
 * Works out the persistent data folder from the environment. The same result serves as the
 * registered default and as the fallback in DataDir, so a lookup has a folder to give even before
 * RegisterDefaults has run.
 */
#include "game/config/GameSettings.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Settings.h"

namespace {
std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset: with XDG_DATA_HOME="" and HOME=/home/u the
    // result is /home/u/.local/share/monsterschool.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "monsterschool").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "monsterschool").string();
    // A relative path, so without both variables the folder depends on the working directory.
    return "monsterschool-data";
}
} // namespace

void GameSettings::RegisterDefaults() { eng::Settings::SetDefault(DATA_DIR, DefaultDataDir()); }

std::string GameSettings::DataDir() { return eng::Settings::GetString(DATA_DIR, DefaultDataDir()); }
