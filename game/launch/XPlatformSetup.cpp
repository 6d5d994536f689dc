/*
 * Connects the game to the engine's platform layer. The platform keeps the parsed window and scene
 * options; Start completes them with what the game knows, refuses an unknown scene, adds two
 * overlay lines and opens the window or surface. FirstScene reads the same stored options, so it
 * can be asked before or after Start and gives the same answer.
 */
#include "game/launch/XPlatformSetup.h"

#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/DebugOverlay.h"
#include "engine/tween/TweenManager.h"
#include "framework/schedule/VLSchedule.h"

#include "game/config/GameSettings.h"
#include "game/gallery/XGalleryScene.h"

#include <fmt/format.h>

void XPlatformSetup::AddCommandLine(CLI::App& cli) { eng::Platform::AddCommandLine(cli); }

bool XPlatformSetup::Start(bool headless) {
    // Registered before the name check below, so that the gallery counts as a known scene.
    XGalleryScene::Register();
    eng::PlatformOptions o = eng::Platform::CommandLine();
    // The caller's value wins over the stored one, since a tour forces headless mode without the
    // command-line flag.
    o.headless = headless;
    o.windowStateFile = GameSettings::DataDir() + "/window.json";
    if (!o.scene.empty() && !eng::SceneManager::HasScene(o.scene)) {
        std::cerr << "monsterschool: no scene named '" << o.scene << "'\n";
        return false;
    }
    // The overlay (F1) shows the scheduler's and the tweens' load; a restart replaces the lines.
    static int s_ScheduleLine = 0, s_TweenLine = 0;
    eng::DebugOverlay::RemoveProvider(s_ScheduleLine);
    eng::DebugOverlay::RemoveProvider(s_TweenLine);
    // The scheduler is looked up each time the line is produced, and the line shows 0 while there
    // is none.
    s_ScheduleLine = eng::DebugOverlay::AddProvider(
        [] { return fmt::format("调度 {} 项", VLSchedule::SP() ? VLSchedule::SP()->Registrations().size() : 0); });
    s_TweenLine = eng::DebugOverlay::AddProvider([] {
        if (!eng::TweenManager::Exists()) return std::string("补间 0 个");
        return fmt::format("补间 {} 个（{} 个在播）", eng::TweenManager::Get().Count(),
                           eng::TweenManager::Get().PlayingCount());
    });
    if (!eng::Platform::Start(o)) {
        std::cerr << "monsterschool: cannot open the " << (headless ? "headless surface" : "window") << "\n";
        return false;
    }
    return true;
}

std::string XPlatformSetup::FirstScene(const std::string& gameScene) {
    const std::string& s = eng::Platform::CommandLine().scene;
    return s.empty() ? gameScene : s;
}
