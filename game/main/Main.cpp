// The monsterschool executable: parses the command line into settings, starts the director and
// runs the main loop, windowed or headless. Exit codes: 0 done, 1 start-up failure, 2 bad usage.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/director/VLDirector.h"
#include "game/gallery/XPlatformSetup.h"
#include "game/launch/GameSettings.h"
#include "game/launch/Launch.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XSaveCli.h"
#include "game/userdata/rule/XDefine.h"

namespace {

struct RunOptions {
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
};

eng::Log::Level ParseLevel(const std::string& s) {
    if (s == "debug") return eng::Log::Level::Debug;
    if (s == "warn") return eng::Log::Level::Warn;
    if (s == "error") return eng::Log::Level::Error;
    return eng::Log::Level::Info;
}

// Ends scenes and singletons in order while everything they may touch still exists, on every
// way out of the game.
struct Shutdown {
    ~Shutdown() {
        eng::SceneManager::Reset();
        eng::SingletonRegistry::ResetAll();
    }
};

int RunGame(const RunOptions& o) {
    Shutdown shutdown;
    if (!o.settingsFile.empty() && !eng::Settings::LoadFile(o.settingsFile)) return 2;
    if (!o.dataDir.empty()) eng::Settings::Set(GameSettings::DATA_DIR, o.dataDir);
    if (!o.assetsDir.empty()) eng::Resources::SetRoot(o.assetsDir);
    if (!o.timeUrl.empty()) eng::Settings::Set(XDefine::TIME_URL_SETTING, o.timeUrl);
    if (!o.timeCa.empty()) eng::Settings::Set(XDefine::TIME_CA_SETTING, o.timeCa);

    std::string dataDir = GameSettings::DataDir();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "monsterschool: cannot create the data folder " << dataDir << ": " << ec.message() << "\n";
        return 1;
    }
    // One game per data folder: a second one must not write over the first one's saves.
    if (std::string lockError; !XDataManager::SP()->AcquireDataFolder(dataDir, lockError)) {
        std::cerr << "monsterschool: " << lockError << "\n";
        return 1;
    }
    eng::Log::Init(ParseLevel(o.logLevel), (std::filesystem::path(dataDir) / "monsterschool.log").string());
    eng::Log::Info("Monster School {} starting ({}), data folder {}", MS_VERSION, o.headless ? "headless" : "window", dataDir);

    if (o.headless) setenv("SDL_VIDEODRIVER", "dummy", 1);

    eng::Application::Options appOptions;
    appOptions.headless = o.headless;
    appOptions.maxFrames = o.frames;
    appOptions.maxSeconds = o.seconds;
    appOptions.fixedDt = o.fixedDt;
    appOptions.deferCountdown = true; // the launch flow marks the end of start-up
    auto& app = eng::Application::Get();
    app.Configure(appOptions);
    app.InstallSignalHandlers();

    if (!XPlatformSetup::Start(o.headless)) return 1;
    Launch::RegisterGame();
    try {
        VLDirector::Create();
    } catch (const std::exception& e) {
        std::cerr << "monsterschool: " << e.what() << "\n";
        return 1;
    }
    eng::SceneManager::LoadScene(XPlatformSetup::FirstScene(Launch::LAUNCH_SCENE));
    int code = app.Run();
    eng::Log::Info("Monster School stopped after {:.2f} s", app.SecondsSinceCountdown());
    return code;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Monster School — an idle school for monsters"};
    cli.set_version_flag("--version", std::string("monsterschool ") + MS_VERSION);
    RunOptions o;
    cli.add_flag("--headless", o.headless, "run without a window (software rendering)");
    auto* frames = cli.add_option("--frames", o.frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", o.seconds, "stop after this many simulated seconds")
        ->check(CLI::NonNegativeNumber)
        ->excludes(frames);
    cli.add_option("--fixed-dt", o.fixedDt, "advance every frame by exactly this many seconds")
        ->check(CLI::Range(0.0001f, 1.0f));
    cli.add_option("--data-dir", o.dataDir, "folder of the saves (default $XDG_DATA_HOME/monsterschool)");
    cli.add_option("--assets-dir", o.assetsDir, "folder of the game's assets")->check(CLI::ExistingDirectory);
    cli.add_option("--settings", o.settingsFile, "JSON file of settings")->check(CLI::ExistingFile);
    cli.add_option("--time-url", o.timeUrl, "time service URL (default https://127.0.0.1:8443/webserver/owlgrove/time.php)");
    cli.add_option("--time-ca", o.timeCa, "certificate the time service is verified against")->check(CLI::ExistingFile);
    cli.add_option("--log-level", o.logLevel, "debug, info, warn or error")
        ->check(CLI::IsMember({"debug", "info", "warn", "error"}));

    XPlatformSetup::AddCommandLine(cli);
    XSaveCli::Register(cli);

    GameSettings::RegisterDefaults();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (XSaveCli::Selected()) {
        if (!o.settingsFile.empty() && !eng::Settings::LoadFile(o.settingsFile)) return 2;
        if (!o.dataDir.empty()) eng::Settings::Set(GameSettings::DATA_DIR, o.dataDir);
        return XSaveCli::Run(std::cout, std::cerr);
    }
    return RunGame(o);
}
