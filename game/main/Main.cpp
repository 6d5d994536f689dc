// The monsterschool executable: parses the command line into settings, starts the director and
// runs the main loop, windowed or headless. Exit codes: 0 done, 1 start-up failure, 2 bad usage,
// 3 the game ended with progress that could not be saved.
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "game/config/GameSettings.h"
#include "game/launch/XGameBoot.h"
#include "game/launch/XPlatformSetup.h"
#include "game/sdk/XPluginSDKUtil.h"
#include "game/userdata/XSaveCli.h"

namespace {

// Ends the run on every way out of the game, while everything the quit listeners touch exists.
struct Shutdown {
    ~Shutdown() { XGameBoot::Shutdown(); }
};

int RunGame(const XGameBootOptions& o) {
    Shutdown shutdown;
    // Before anything else: a SIGTERM during start-up is then kept and ends the first frame
    // (with the saves flushed) instead of killing the process outright.
    auto& app = eng::Application::Get();
    app.InstallSignalHandlers();
    std::string error;
    if (int code = XGameBoot::Boot(o, error); code != 0) {
        std::cerr << "monsterschool: " << error << "\n";
        return code;
    }
    return app.Run();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Monster School — an idle school for monsters"};
    cli.set_version_flag("--version", std::string("monsterschool ") + MS_VERSION);
    XGameBootOptions o;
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
    cli.add_option("--time-url", o.timeUrl,
                   "time service URL (default https://127.0.0.1:8443/webserver/owlgrove/time.php)");
    cli.add_option("--time-ca", o.timeCa, "certificate the time service is verified against")->check(CLI::ExistingFile);
    cli.add_flag("--autoplay", o.autoplay, "let a bot tap monsters and collect coins (demos and tests)");
    cli.add_option("--ads", o.ads, "demo ads in the game, or none")->check(CLI::IsMember({"demo", "none"}));
    cli.add_option("--tour", o.tourDir,
                   "write a screenshot of every screen from a demo player into this folder, then quit");
    cli.add_option("--log-level", o.logLevel, "debug, info, warn or error")
        ->check(CLI::IsMember({"debug", "info", "warn", "error"}));
    std::optional<uint64_t> seed;
    cli.add_option("--seed", seed, "seed every random generator of a new run from this number (replayable runs)");

    XPlatformSetup::AddCommandLine(cli);
    XSaveCli::Register(cli);

    GameSettings::RegisterDefaults();
    XPluginSDKUtil::RegisterDefaults();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (XSaveCli::Selected()) {
        if (!o.settingsFile.empty() && !eng::Settings::LoadFile(o.settingsFile)) return 2;
        if (!o.dataDir.empty()) eng::Settings::Set(GameSettings::DATA_DIR, o.dataDir);
        if (!o.assetsDir.empty()) eng::Resources::SetRoot(o.assetsDir);
        return XSaveCli::Run(std::cout, std::cerr);
    }
    if (seed) eng::Random::SetRunSeed(*seed);
    return RunGame(o);
}
