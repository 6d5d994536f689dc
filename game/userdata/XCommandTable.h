// The command table bound at player-data start-up: one command per UD_ event of the game bus.
// The commands live with the economy rules; each provides its entry point here under its class
// name (usually from its own source, before XDataManager::Init), and initCommand binds every
// provided command to its event. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "framework/core/VLArgs.h"
#include "game/event/XEvent.h"

class XCommandTable {
public:
    using Execute = void (*)(const VLArgs& args);

    struct Row {
        XEvent Event;
        const char* Command;
    };
    // The fixed table: UD_ event -> command class name.
    static const std::vector<Row>& Rows();

    // A command's entry point under its class name (for instance "XGoldCMD"); an unknown name
    // is a programming error and throws.
    static void Provide(const std::string& commandName, Execute execute);
    // Adds every provided command to the game bus under its event; returns how many.
    static int BindAll();
    static void Reset();
};
