// The command table bound at player-data start-up: every UD_ request of the game bus and the one
// command that carries it out, typed (a request without its command, or with two, does not build).
// The economy rules provide the whole table (XEconomySetup::Install, before XDataManager::Init);
// tests may provide single commands instead. initCommand binds what is provided. Main thread only.
#pragma once

#include <span>

#include "framework/core/VLArgs.h"
#include "game/event/XEvent.h"

class XCommandTable {
public:
    using Execute = void (*)(const VLArgs& args);

    struct Row {
        XEvent Event;
        const char* Command; // the command's class name, for logs
        Execute Fn;
    };
    static std::span<const Row> Rows();

    static constexpr XEvent FIRST_REQUEST = XEvent::UD_Gold;
    static constexpr XEvent LAST_REQUEST = XEvent::UD_AdditionalReward;
    static constexpr bool IsRequest(XEvent e) { return e >= FIRST_REQUEST && e <= LAST_REQUEST; }
    // True when every UD_ request has exactly one row and no row is for another event. The table is
    // checked with it when it builds (entry points are checked by a test: comparing function
    // pointers is no constant expression under the sanitizers).
    static constexpr bool CoversEveryRequestOnce(std::span<const Row> rows) {
        for (int e = static_cast<int>(FIRST_REQUEST); e <= static_cast<int>(LAST_REQUEST); ++e) {
            int n = 0;
            for (const Row& row : rows) n += static_cast<int>(row.Event) == e ? 1 : 0;
            if (n != 1) return false;
        }
        for (const Row& row : rows)
            if (!IsRequest(row.Event)) return false;
        return true;
    }

    // Every command of the table is bound at the next BindAll.
    static void ProvideAll();
    // This entry point instead of the table's for one request (test stand-ins); an event that is
    // no UD_ request is a programming error and throws.
    static void Provide(XEvent event, Execute execute);
    // Adds every provided command to the game bus under its event; returns how many.
    static int BindAll();
    static void Reset();
};
