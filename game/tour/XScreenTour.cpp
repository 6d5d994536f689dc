/*
 * Collects the stops that screens register during static initialisation and visits them in one
 * coroutine once the room scene is active. Each stop is entered, given time to settle, drawn,
 * saved as a PNG and left again; the pictures that were saved end up in an HTML index. All stops
 * share one list: registration appends to it and the run works on a sorted copy. The output folder
 * must be set before the run starts.
 */
#include "game/tour/XScreenTour.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "engine/app/Application.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "framework/ui/VLUIMananger.h"
#include "game/room/scene/XRoomScene.h"

namespace {

// The list is a function-local static, so it is built on the first call. Registrations run from
// static initialisers in other source files, whose order is unspecified, and a namespace-level
// vector might not exist yet when they do.
std::vector<XScreenTour::Stop>& Registry() {
    static std::vector<XScreenTour::Stop> stops;
    return stops;
}

// Goes through the input once, so the ampersands it writes are not escaped again: a<b gives
// a&lt;b. Single quotes pass unchanged, so attribute values built with it must stay in double
// quotes.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool InRoom() {
    eng::Scene* s = eng::SceneManager::GetActiveScene();
    return s && s->GetName() == XRoomScene::NAME;
}

} // namespace

bool XScreenTour::Register(int32_t uiId, std::string name, std::function<void()> enter, std::function<void()> leave,
                           float settle) {
    Registry().push_back(Stop{uiId, std::move(name), std::move(enter), std::move(leave), settle, {}});
    return true;
}

bool XScreenTour::RegisterFile(std::string file, std::function<void()> enter, std::function<void()> leave,
                               float settle) {
    // Must run before the file name is moved into the stop. Only the last extension is cut, so
    // room.png gives room; a name without a dot is kept whole.
    std::string name = file.substr(0, file.rfind('.'));
    Registry().push_back(Stop{0, std::move(name), std::move(enter), std::move(leave), settle, std::move(file)});
    return true;
}

std::vector<XScreenTour::Stop> XScreenTour::Stops() {
    std::vector<Stop> stops = Registry();
    // Registration order depends on static initialisation, so sorting is what makes the tour
    // repeatable. Stops with equal id and name keep their registration order.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return std::tie(a.uiId, a.name) < std::tie(b.uiId, b.name); });
    return stops;
}

void XScreenTour::ShowArgs(const VLArgs& uiIdThenArgs) {
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, uiIdThenArgs);
}

void XScreenTour::Hide(int32_t uiId) { VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(uiId)); }

std::string XScreenTour::IndexHtml(const std::vector<std::pair<std::string, std::string>>& shots) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"zh\"><head><meta charset=\"utf-8\"><title>Monster School screens"
                       "</title>\n<style>body{font-family:sans-serif;background:#F3E6C8;margin:16px}"
                       "figure{display:inline-block;margin:8px;vertical-align:top;text-align:center}"
                       "img{width:320px;border:2px solid #7A4E2D;border-radius:8px}</style></head>\n<body>\n"
                       "<h1>Monster School screens</h1>\n";
    for (const auto& [file, caption] : shots) {
        html += "<figure><img src=\"" + Escape(file) + "\" alt=\"" + Escape(caption) + "\"><figcaption>" +
                Escape(caption) + "</figcaption></figure>\n";
    }
    html += "</body></html>\n";
    return html;
}

eng::Routine XScreenTour::Run() {
    while (!InRoom()) co_await eng::WaitFrame{};
    // The room's objects start and the monsters walk in before the first picture.
    co_await eng::WaitSeconds{1.0f};
    const std::filesystem::path dir(s_Dir);
    std::vector<std::pair<std::string, std::string>> shots;
    int failures = 0;
    // The sorted copy is made once here and lives for the whole loop, across its waits; a stop
    // registered later is not visited.
    for (const Stop& stop : Stops()) {
        eng::Log::Info("tour: {} {}", stop.uiId, stop.name);
        if (stop.enter) stop.enter();
        co_await eng::WaitSeconds{stop.settle};
        // A headless run draws only on request: the picture must be of this frame, not of the last
        // one something asked for.
        eng::Platform::RequestDraw();
        co_await eng::WaitFrame{};
        // Id 50003 with the name furniture gives 50003-furniture.png and the caption "50003
        // furniture"; a stop with its own file uses its bare name as caption.
        const std::string file = stop.file.empty() ? std::to_string(stop.uiId) + "-" + stop.name + ".png" : stop.file;
        if (eng::Renderer::SavePng((dir / file).string())) {
            shots.emplace_back(file, stop.file.empty() ? std::to_string(stop.uiId) + " " + stop.name : stop.name);
        } else {
            eng::ErrorLog("tour: cannot write {}", (dir / file).string());
            // A failed picture is counted and left out of the index, but the tour goes on to the
            // next stop.
            ++failures;
        }
        // A leave function that is set but does nothing also suppresses the hide, which suits a
        // screen that must stay open, such as the toast layer.
        if (stop.leave) {
            stop.leave();
        } else {
            Hide(stop.uiId);
        }
        co_await eng::WaitSeconds{0.2f};
    }
    std::ofstream index(dir / "index.html", std::ios::binary | std::ios::trunc);
    index << IndexHtml(shots);
    // Closing flushes what is still buffered, so the test below also catches errors that show up
    // only at the last write, besides a failed open.
    index.close();
    if (!index) {
        eng::ErrorLog("tour: cannot write {}", (dir / "index.html").string());
        ++failures;
    }
    eng::Log::Warn("tour: {} screenshots in {}", shots.size(), s_Dir);
    eng::Application::Get().RequestQuit(failures == 0 ? 0 : 1);
}
