// The executable's platform hooks: adds the window, screenshot and scene options to the command
// line, opens the window or headless surface before the director reads the screen size, and
// names the first scene (the gallery or the game's own). Called from main only.
#pragma once
#include <string>

namespace CLI {
class App;
}

class XPlatformSetup {
public:
    static void AddCommandLine(CLI::App& cli);
    // False (logged) when the window or surface cannot be opened.
    static bool Start(bool headless);
    // The scene named by --scene, else gameScene. Unknown names are refused at Start.
    static std::string FirstScene(const std::string& gameScene);
};
