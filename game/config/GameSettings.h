// The game's deployment settings and their defaults (which serve the local set-up). Values come
// from eng::Settings (defaults, settings file, command line).
#pragma once

#include <string>

class GameSettings {
public:
    static constexpr const char* DATA_DIR = "data.dir";
    // "true": the autoplay bot taps monsters and coins (demos and tests).
    static constexpr const char* AUTOPLAY = "autoplay";

    static void RegisterDefaults();
    // The persistent data folder: the setting, else $XDG_DATA_HOME/monsterschool, else
    // ~/.local/share/monsterschool.
    static std::string DataDir();
};
