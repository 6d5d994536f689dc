// Starts and ends one run of the game in this process: settings from the command line, the data
// folder and its lock, the log, the application host, the platform, the director and the first
// scene; and on the way out the quit notification (saves are flushed), scenes and singletons.
// The executable and the in-process game tests share it, so a test's restart is a real one.
#pragma once

#include <cstdint>
#include <string>

struct XGameBootOptions {
    bool headless = false;
    int64_t frames = -1;
    double seconds = -1.0;
    float fixedDt = 0.0f;
    std::string dataDir;
    std::string assetsDir;
    std::string settingsFile;
    std::string logLevel = "info";
    std::string timeUrl;
    std::string timeCa;
    bool autoplay = false;
    std::string ads;     // "demo" or "none"; empty: the setting
    std::string tourDir; // not empty: the screens tour into this folder (headless, its own saves)
};

class XGameBoot {
public:
    // 0 when the first scene is loading; 1 start-up failure, 2 bad usage (message in error).
    static int Boot(const XGameBootOptions& options, std::string& error);
    // Tells every quit listener (saves flush there), then ends scenes, singletons and the
    // game's static registries, and releases the data folder. Safe to call after a failed Boot.
    static void Shutdown();
    // What Shutdown ends, without the quit notification: for a host that finds the process in an
    // unknown state (a test after other tests).
    static void ResetProcessState();
    // The game's version as the build names it.
    static const char* Version();
};
