// The screens tour: `monsterschool --headless --tour DIR` plays the game from a built-in mid-game
// demo player (XTourDemoPlayer; its saves live in DIR/data, nothing outside DIR is written) and
// takes one screenshot per registered screen, `<uiId>-<name>.png`, plus `index.html` that shows
// them side by side. A screen joins the tour with one line in its own controller's .cpp:
//
//     static const bool s_Tour = XScreenTour::Register(XUIDefine::FurniturePanel, "furniture",
//                                                      [] { XScreenTour::Show(XUIDefine::FurniturePanel,
//                                                      int32_t(10101)); });
//
// `enter` brings the screen into a representative state (usually a show with its argument, and
// perhaps a tap or two); after `settle` simulated seconds the picture is taken and `leave` runs
// (default: hide the screen). Stops are taken in ascending (uiId, name) order. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/VLArgs.h"

class XScreenTour {
public:
    struct Stop {
        int32_t uiId = 0;
        std::string name;
        std::function<void()> enter;
        std::function<void()> leave; // empty: hide uiId
        float settle = 0.6f;
        std::string file; // empty: <uiId>-<name>.png
    };

    // Adds a stop; returns true so that it can initialise a static in the screen's own file.
    static bool Register(int32_t uiId, std::string name, std::function<void()> enter, std::function<void()> leave = {},
                         float settle = 0.6f);
    // A stop that is no screen (the room itself) under its own picture name; it sorts with uiId 0.
    static bool RegisterFile(std::string file, std::function<void()> enter, std::function<void()> leave,
                             float settle = 0.6f);
    // The stops in tour order.
    static std::vector<Stop> Stops();

    // Helpers for enter functions: "VLUIShow"/"VLUIHide" of a screen, with show arguments.
    template <typename... T> static void Show(int32_t uiId, T&&... args) {
        ShowArgs(VLArgs::Of(uiId, std::forward<T>(args)...));
    }
    static void ShowArgs(const VLArgs& uiIdThenArgs);
    static void Hide(int32_t uiId);

    // Whether this run is a tour (set by the boot before the game starts).
    static bool Active() { return !s_Dir.empty(); }
    static const std::string& Dir() { return s_Dir; }
    static void SetDir(std::string dir) { s_Dir = std::move(dir); }

    // Takes the tour once the room runs, writes the index and asks the application to quit with
    // 0, or 1 when a screenshot could not be written.
    static eng::Routine Run();
    // The index page for the given picture files (names relative to the index).
    static std::string IndexHtml(const std::vector<std::pair<std::string, std::string>>& shots);

private:
    static inline std::string s_Dir;
};
