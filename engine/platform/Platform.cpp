/*
 * Connects the frame loop to a window or a headless surface. Start opens the drawing target, then
 * adds an Input stage that pumps events and updates the event system, a Render stage that draws
 * and saves due screenshots, and a quit listener that stores the window size and takes the
 * last-frame shots; Stop removes all three. Command-line texts are kept as given and parsed into
 * options when asked for. While running, a null window pointer means headless, and the functions
 * branch on it.
 */
#include "engine/platform/Platform.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <SDL2/SDL.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Error.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {

SDL_Window* g_Window = nullptr;
constexpr int IDLE_FPS = 5;
constexpr int ACTIVE_FPS = 60;
std::string g_WindowText;
std::vector<std::string> g_ShotTexts;
std::string g_SceneText;
bool g_DrawEveryFrame = false;
// Minimised or hidden: nothing is drawn until the window shows again.
bool g_WindowHidden = false;

// The size the window had when the game last closed, when the file holds a sane one.
bool ReadWindowState(const std::string& path, int* w, int* h) {
    std::ifstream in(path);
    if (!in) return false;
    // With exceptions switched off, malformed text yields a discarded value, which the next test
    // catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("width") || !j.contains("height") ||
        !j["width"].is_number_integer() || !j["height"].is_number_integer()) {
        Log::Warn("window: ignoring unreadable {}", path);
        return false;
    }
    int a = j["width"].get<int>(), b = j["height"].get<int>();
    // The same limits as for a size on the command line. The outputs are written only on success,
    // so the caller's defaults survive a refused file.
    if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    *w = a;
    *h = b;
    return true;
}

// Stores the windowed size only: in fullscreen nothing is written and the earlier file stays, so
// the next run does not open a window as large as the desktop.
void WriteWindowState(const std::string& path) {
    if (path.empty() || !g_Window || (SDL_GetWindowFlags(g_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(g_Window, &w, &h);
    std::string tmp = path + ".tmp";
    {
        // Writing to a sibling file leaves the existing one whole meanwhile. The block closes the
        // stream, and so flushes it, before the rename.
        std::ofstream out(tmp, std::ios::trunc);
        out << nlohmann::json{{"width", w}, {"height", h}}.dump() << "\n";
        if (!out) {
            Log::Warn("window: cannot write {}", tmp);
            return;
        }
    }
    std::rename(tmp.c_str(), path.c_str());
}

// Keys outside this list give COUNT with ok false; callers must test ok before using the result.
// Both Enter keys map to one.
Key MapKey(SDL_Keycode k, bool* ok) {
    *ok = true;
    switch (k) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F11:
        return Key::F11;
    default:
        *ok = false;
        return Key::COUNT;
    }
}

// Drops to 5 frames a second while paused or without focus, and returns to 60 once neither holds.
// It reads the application's state, so it must run after the pause and focus notifications.
void UpdateFrameRate() {
    auto& app = Application::Get();
    app.SetTargetFrameRate(app.IsPaused() || !app.HasFocus() ? IDLE_FPS : ACTIVE_FPS);
}

} // namespace

void Platform::AddCommandLine(CLI::App& cli) {
    // The checks run the same parsers that CommandLine uses later, so a malformed text is refused
    // at the command line; an empty string tells the parser library that the value is valid.
    cli.add_option("--window", g_WindowText, "window size in pixels, WxH (default 540x960)")
        ->check([](const std::string& v) {
            int w, h;
            return ParseSize(v, &w, &h) ? std::string() : std::string("expected WxH");
        });
    cli.add_option("--screenshot", g_ShotTexts,
                   "write a PNG of the last frame, or of the frame at FILE@SECONDS (may be repeated)")
        ->check([](const std::string& v) {
            std::string f;
            double s;
            return ParseScreenshot(v, &f, &s) ? std::string() : std::string("expected FILE or FILE@SECONDS");
        });
    cli.add_option("--scene", g_SceneText, "scene to show instead of the game (e.g. gallery)");
    cli.add_flag("--draw-every-frame", g_DrawEveryFrame,
                 "headless: draw every frame, not only the frames a screenshot needs (comparisons)");
}

Platform::Options& Platform::CommandLine() {
    // Apart from the running options: reading the command line again after Start (the first
    // scene's name) must not turn a window's drawing into headless drawing on demand or forget
    // which screenshots were taken.
    static Options s_FromCommandLine;
    s_FromCommandLine.drawOnDemand = !g_DrawEveryFrame;
    s_FromCommandLine.scene = g_SceneText;
    // The options object is static and handed out by reference, so without a --window text the
    // size already in it is kept.
    if (!g_WindowText.empty()) ParseSize(g_WindowText, &s_FromCommandLine.width, &s_FromCommandLine.height);
    // Rebuilt on each call; otherwise a second reading would list every screenshot twice.
    s_FromCommandLine.screenshots.clear();
    for (const std::string& text : g_ShotTexts) {
        Options::Shot shot;
        if (ParseScreenshot(text, &shot.file, &shot.at)) s_FromCommandLine.screenshots.push_back(shot);
    }
    return s_FromCommandLine;
}

bool Platform::IsFullscreen() {
    if (!g_Window) return s_HeadlessFullscreen;
    // The desktop-fullscreen flag contains the plain fullscreen bit as well, so either mode counts
    // as fullscreen.
    return (SDL_GetWindowFlags(g_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Platform::SetFullscreen(bool on) {
    if (!g_Window) {
        s_HeadlessFullscreen = on;
        return;
    }
    if (SDL_SetWindowFullscreen(g_Window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warn("fullscreen switch refused: {}", SDL_GetError());
}

// Each number must fill its side of the x exactly: in "540x960" the first parse stops at the x,
// while "54ax960" stops early and is refused. Sides must lie between 64 and 8192, and the outputs
// are untouched on failure.
bool Platform::ParseSize(const std::string& text, int* w, int* h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    char* end = nullptr;
    long a = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    long b = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    *w = static_cast<int>(a);
    *h = static_cast<int>(b);
    return true;
}

bool Platform::ParseScreenshot(const std::string& text, std::string* file, double* seconds) {
    size_t at = text.rfind('@');
    if (at == std::string::npos) {
        if (text.empty()) return false;
        *file = text;
        *seconds = -1.0;
        return true;
    }
    char* end = nullptr;
    double s = std::strtod(text.c_str() + at + 1, &end);
    if (at == 0 || *end != '\0' || end == text.c_str() + at + 1 || s < 0) return false;
    *file = text.substr(0, at);
    *seconds = s;
    return true;
}

bool Platform::Start(const Options& options) {
    // A second Start first takes down the earlier one, so stage handlers and the quit listener are
    // never installed twice.
    Stop();
    s_Options = options;
    // Drawing on demand is for headless runs; a window would otherwise stay unpainted until a shot
    // or a request.
    if (!options.headless) s_Options.drawOnDemand = false;
    s_DrawRequested = false;
    s_DrawnThisFrame = false;
    s_DrawnFrames = s_ChangedFrames = s_WholeFrames = s_ChangedPixels = 0;
    g_WindowHidden = false;
    // The copied options may come from an earlier run, so their shots are made due again.
    for (auto& shot : s_Options.screenshots) shot.taken = false;
    if (options.headless) {
        int w = options.width > 0 ? options.width : 640, h = options.height > 0 ? options.height : 1136;
        if (!Renderer::InitHeadless(w, h)) return false;
        Screen::SetSize(w, h);
    } else {
        // The size comes from the options first, then the state file, then the settings, and last
        // 540x960. A missing or refused state file leaves w and h as the settings gave them.
        int w = Settings::GetInt("window.width", 540), h = Settings::GetInt("window.height", 960);
        if (options.width > 0) {
            w = options.width;
            h = options.height;
        } else {
            ReadWindowState(options.windowStateFile, &w, &h);
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return FailSoft(false, "window: SDL video init failed: {}", SDL_GetError());
        }
        // The native window surface (X11 shared memory): a GL-emulated one is slow without a GPU.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        g_Window = SDL_CreateWindow("怪物学校 Monster School", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!g_Window) {
            return FailSoft(false, "window: cannot open a {}x{} window: {}", w, h, SDL_GetError());
        }
        if (!Renderer::InitWindow(g_Window, w, h)) return false;
        Screen::SetSize(w, h);
    }
    auto& app = Application::Get();
    // Events are pumped before the event system updates, so it works with this frame's input
    // rather than the last one's.
    s_InputId = FrameStages::Add(FrameStage::Input, [](float) {
        PumpEvents();
        EventSystem::Get().Update();
    });
    s_RenderId = FrameStages::Add(FrameStage::Render, [](float) { RenderStage(); });
    LifecycleListener l;
    l.onQuit = [] {
        // Must come before Stop below, since the size is read from the live window.
        WriteWindowState(s_Options.windowStateFile);
        // Only a window is closed at the end of this handler; a headless run keeps its renderer
        // until Stop is called.
        bool window = g_Window != nullptr;
        // Only shots without a time are taken here; a timed shot whose moment never came is not
        // written.
        for (auto& shot : s_Options.screenshots)
            if (shot.at < 0 && !shot.taken) {
                shot.taken = true;
                // Drawing on demand, the last frame was probably never drawn.
                if (!s_DrawnThisFrame) DrawFrame();
                Renderer::SavePng(shot.file);
            }
        if (s_Options.drawOnDemand) Log::Info("platform: {} frames drawn", s_DrawnFrames);
        if (!s_Options.drawOnDemand)
            Log::Info("platform: {} frames recorded, {} of them drew ({} whole), {:.0f} pixels a drawing frame",
                      s_DrawnFrames, s_ChangedFrames, s_WholeFrames,
                      s_ChangedFrames ? static_cast<double>(s_ChangedPixels) / static_cast<double>(s_ChangedFrames)
                                      : 0.0);
        // Close the window as the game ends (the loop is over; nothing draws any more).
        if (window) Stop();
    };
    s_LifecycleId = app.AddLifecycleListener(l);
    s_Started = true;
    return true;
}

// Can be called before Start or twice in a row: handlers are removed only after a completed Start,
// and the window only while there is one.
void Platform::Stop() {
    if (s_Started) {
        auto& app = Application::Get();
        FrameStages::Remove(s_InputId);
        FrameStages::Remove(s_RenderId);
        app.RemoveLifecycleListener(s_LifecycleId);
    }
    // The renderer goes first because it was set up on the window that is destroyed next.
    Renderer::Shutdown();
    if (g_Window) {
        SDL_DestroyWindow(g_Window);
        g_Window = nullptr;
        SDL_Quit();
    }
    s_Started = false;
}

void Platform::PumpEvents() {
    Input::BeginFrame();
    if (g_Window) {
        SDL_Event e;
        auto& app = Application::Get();
        // Turns window pixels into screen coordinates with y counted from the bottom: a logical y
        // of 10 on a screen 960 high becomes 950.
        auto toScreen = [](int x, int y) {
            Vec2 p = Renderer::WindowToLogical(x, y);
            return Vec2(p.x, static_cast<float>(Screen::Height()) - p.y);
        };
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                app.RequestQuit(0);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    g_WindowHidden = true;
                    app.NotifyPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    g_WindowHidden = false;
                    // The window's old picture cannot be relied on after a restore, so it is
                    // marked for redrawing before the pause ends.
                    Renderer::InvalidateWindow();
                    app.NotifyPause(false);
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    g_WindowHidden = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    // The window system lost the picture (or never had it): show it again.
                    if (e.window.event == SDL_WINDOWEVENT_SHOWN) g_WindowHidden = false;
                    Renderer::InvalidateWindow();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    app.NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    app.NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Renderer::WindowResized();
                    // Sizes reached by going fullscreen are not stored, so the settings keep the
                    // last windowed size.
                    if (!(SDL_GetWindowFlags(g_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
                        Settings::Set("window.width", std::to_string(e.window.data1));
                        Settings::Set("window.height", std::to_string(e.window.data2));
                    }
                    break;
                default:
                    break;
                }
                // Runs after every window event, as several of them change the pause or focus
                // state that the frame rate depends on.
                UpdateFrameRate();
                break;
            case SDL_MOUSEMOTION:
                Input::SetMousePosition(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Button numbers are 0 for left, 1 for right and 2 for any other button.
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                // The position is set first, so that the press or release counts at the place
                // where it happened even without a motion event before it.
                Input::SetMousePosition(toScreen(e.button.x, e.button.y));
                Input::SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::AddScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool ok = false;
                Key k = MapKey(e.key.keysym.sym, &ok);
                // Auto-repeat is dropped: holding F11 switches fullscreen once instead of
                // flickering. The break leaves only this switch, and polling goes on with the next
                // event.
                if (!ok || e.key.repeat) break;
                Input::SetKey(k, e.type == SDL_KEYDOWN);
                if (e.type == SDL_KEYDOWN && k == Key::F11) SetFullscreen(!IsFullscreen());
                if (e.type == SDL_KEYDOWN && k == Key::F1) RenderSystem::ToggleOverlay();
                break;
            }
            default:
                break;
            }
        }
    }
    // Runs in both modes, after the window's own events, so injected input is applied on top of
    // them.
    InputSimulator::Pump();
    // Headless runs (tests) toggle the overlay from injected keys.
    if (!g_Window && Input::GetKeyDown(Key::F1)) RenderSystem::ToggleOverlay();
}

// Each call counts as a drawn frame, but the changed, whole and pixel totals grow only when the
// renderer reports that something was really painted. An unchanged window frame therefore raises
// the first count alone.
void Platform::DrawFrame() {
    RenderSystem::RenderFrame();
    s_DrawnThisFrame = true;
    ++s_DrawnFrames;
    const FrameDamage& d = Renderer::LastDamage();
    if (d.drawn) {
        ++s_ChangedFrames;
        s_WholeFrames += d.whole ? 1 : 0;
        s_ChangedPixels += d.pixels;
    }
}

void Platform::RenderStage() {
    // Set on the first call, so the first measured time is close to zero. The value is the time
    // from one Render stage to the next, not the cost of drawing.
    static auto last = std::chrono::steady_clock::now();
    auto now = std::chrono::steady_clock::now();
    RenderSystem::SetLastFrameMs(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
    // Screenshot times count from the same moment as --seconds (the end of start-up), so a shot
    // at the run's last seconds shows the game, not a slow start's launch screen.
    auto& app = Application::Get();
    const bool counting = app.CountdownStarted();
    const double t = counting ? app.SecondsSinceCountdown() : 0.0;
    // A shot is due once the clock reaches its time. The tiny tolerance absorbs rounding in summed
    // frame times: a shot at 2.0 is still taken when the clock reads 1.9999999995. Before the
    // countdown starts none is due, not even one at 0.
    bool shotDue = false;
    for (auto& shot : s_Options.screenshots)
        if (!shot.taken && shot.at >= 0 && counting && t + 1e-9 >= shot.at) shotDue = true;
    s_DrawnThisFrame = false;
    // A window nobody sees draws nothing (its picture is redrawn when it shows again); a shown
    // window records every frame and draws only what changed.
    const bool unseen = g_Window && (g_WindowHidden || app.IsPaused());
    // A request or a due shot draws even when the window is hidden or drawing is on demand.
    if ((!s_Options.drawOnDemand && !unseen) || s_DrawRequested || shotDue) DrawFrame();
    // A request covers one Render stage; a caller that wants more frames must ask again.
    s_DrawRequested = false;
    if (!shotDue) return;
    // Shots due in the same frame share the one drawing above, and the taken mark keeps each from
    // being saved again next frame. The countdown needs no second test, since shotDue is set only
    // while it runs.
    for (auto& shot : s_Options.screenshots)
        if (!shot.taken && shot.at >= 0 && t + 1e-9 >= shot.at) {
            shot.taken = true;
            Renderer::SavePng(shot.file);
        }
}

} // namespace eng
