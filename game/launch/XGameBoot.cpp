/*
 * Brings a run up in a fixed order and takes it down again. Boot folds the options into the engine
 * settings, then claims the data folder, opens the log, configures the application, starts the
 * platform, creates the director and loads the first scene. Each stage relies on the ones before
 * it, and a failure returns a non-zero code with the reason in the error string. Boot undoes
 * nothing itself: Shutdown does the whole clean-up, and g_Booted tells it whether there is a run
 * to end.
 */
#include "game/launch/XGameBoot.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "framework/director/VLDirector.h"
#include "framework/director/VLRoutineManager.h"
#include "game/config/GameSettings.h"
#include "game/launch/Launch.h"
#include "game/launch/LaunchBehaviour.h"
#include "game/launch/XPlatformSetup.h"
#include "game/sdk/XPluginSDKUtil.h"
#include "game/tour/XScreenTour.h"
#include "game/userdata/XCommandTable.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XEconomySetup.h"

#ifndef MS_VERSION
#define MS_VERSION "dev"
#endif

namespace {
// Matching is exact and case-sensitive; any other text, "Debug" or an empty string included, gives
// Info.
eng::Log::Level ParseLevel(const std::string& s) {
    if (s == "debug") return eng::Log::Level::Debug;
    if (s == "warn") return eng::Log::Level::Warn;
    if (s == "error") return eng::Log::Level::Error;
    return eng::Log::Level::Info;
}
// Set as Boot begins, not when it succeeds, so Shutdown also cleans up after a Boot that failed
// halfway. Shutdown clears it first, which makes a second call do nothing.
bool g_Booted = false;
} // namespace

int XGameBoot::Boot(const XGameBootOptions& options, std::string& error) {
    g_Booted = true;
    // The caller's options are const, and the tour below has to override several of them.
    XGameBootOptions o = options;
    if (!o.tourDir.empty()) {
        // Everything the tour writes stays inside its folder: saves and log in DIR/data.
        std::error_code tourEc;
        // A folder that already exists is not an error here, so a tour can be repeated into the
        // same place.
        std::filesystem::create_directories(o.tourDir, tourEc);
        if (tourEc) {
            error = fmt::format("cannot create the tour folder {}: {}", o.tourDir, tourEc.message());
            return 1;
        }
        o.headless = true;
        o.dataDir = (std::filesystem::path(o.tourDir) / "data").string();
        // The tour needs a fixed step, but a positive one from the caller is kept; otherwise 30
        // frames advance the game by 30 * 0.033 = 0.99 s.
        if (o.fixedDt <= 0) o.fixedDt = 0.033f;
        o.autoplay = false;
        XScreenTour::SetDir(o.tourDir);
    }
    // The file is loaded before the single options are applied, so an option given explicitly
    // replaces the file's value for the same key.
    if (!o.settingsFile.empty() && !eng::Settings::LoadFile(o.settingsFile)) {
        error = "cannot read the settings file " + o.settingsFile;
        return 2;
    }
    // An empty option means "not given" and leaves the setting as it is. Autoplay can only be
    // switched on here: without the flag, the value from the settings file or the default stands.
    if (!o.dataDir.empty()) eng::Settings::Set(GameSettings::DATA_DIR, o.dataDir);
    if (!o.assetsDir.empty()) eng::Resources::SetRoot(o.assetsDir);
    if (!o.timeUrl.empty()) eng::Settings::Set(XDefine::TIME_URL_SETTING, o.timeUrl);
    if (!o.timeCa.empty()) eng::Settings::Set(XDefine::TIME_CA_SETTING, o.timeCa);
    if (o.autoplay) eng::Settings::Set(GameSettings::AUTOPLAY, "true");
    if (!o.ads.empty()) eng::Settings::Set(XPluginSDKUtil::ADS_SETTING, o.ads);

    // Read back through the settings instead of from o.dataDir, because the folder may come from
    // the settings file or the default.
    std::string dataDir = GameSettings::DataDir();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error = fmt::format("cannot create the data folder {}: {}", dataDir, ec.message());
        return 1;
    }
    // One game per data folder: a second one must not write over the first one's saves.
    if (std::string lockError; !XDataManager::SP()->AcquireDataFolder(dataDir, lockError)) {
        error = lockError;
        return 1;
    }
    // The log file lies in the data folder, so it is opened only once the folder exists and its
    // lock is held. A second game that was refused has already returned and does not reach the
    // first one's log.
    eng::Log::Init(ParseLevel(o.logLevel), (std::filesystem::path(dataDir) / "monsterschool.log").string());
    eng::Log::Info("Monster School {} starting ({}), data folder {}", MS_VERSION, o.headless ? "headless" : "window",
                   dataDir);

    // SDL reads this variable when its video part starts, so it has to be set before the platform
    // is started below. The last argument replaces a value already in the environment.
    if (o.headless) setenv("SDL_VIDEODRIVER", "dummy", 1);

    eng::Application::Options appOptions;
    appOptions.headless = o.headless;
    appOptions.maxFrames = o.frames;
    appOptions.maxSeconds = o.seconds;
    appOptions.fixedDt = o.fixedDt;
    // The launch flow marks the end of start-up; a scene shown instead of the game (the gallery) has
    // no start-up to wait for.
    appOptions.deferCountdown = XPlatformSetup::FirstScene(Launch::LAUNCH_SCENE) == Launch::LAUNCH_SCENE;
    eng::Application::Get().Configure(appOptions);

    if (!XPlatformSetup::Start(o.headless)) {
        error = std::string("cannot open the ") + (o.headless ? "headless surface" : "window");
        return 1;
    }
    Launch::RegisterGame();
    // Exceptions from the director become an error code here, since callers look only at the
    // return value and the message.
    try {
        VLDirector::Create();
    } catch (const std::exception& e) {
        error = e.what();
        return 1;
    }
    eng::SceneManager::LoadScene(XPlatformSetup::FirstScene(Launch::LAUNCH_SCENE));
    return 0;
}

void XGameBoot::Shutdown() {
    if (!g_Booted) return;
    g_Booted = false;
    // Must come before ResetProcessState, which removes the scenes and singletons that the quit
    // listeners still work with.
    eng::Application::Get().NotifyQuit();
    // Logged before the reset below, which also resets the clock this duration is read from.
    eng::Log::Info("Monster School stopped after {:.2f} s", eng::Time::RealtimeSinceStartup());
    ResetProcessState();
}

void XGameBoot::ResetProcessState() {
    // The platform first: its ad thread must be stopped before the ads manager it calls ends.
    XPluginSDKUtil::Reset();
    // Scenes first: their objects unregister while the singletons they talk to still exist.
    eng::SceneManager::Reset();
    VLRoutineManager::Destroy();
    VLDirector::Reset();
    eng::SingletonRegistry::ResetAll();
    XEconomySetup::Reset();
    XUserDataHooks::Reset();
    XCommandTable::Reset();
    LaunchBehaviour::ResetState();
    // Boot sets the tour folder only when one is asked for, so without this line a later run in
    // the same process would keep the old one.
    XScreenTour::SetDir("");
    eng::Application::Get().Reset();
    eng::Time::Reset();
}

const char* XGameBoot::Version() { return MS_VERSION; }
