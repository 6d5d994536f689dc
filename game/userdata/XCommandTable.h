// The command table bound at player-data start-up: one command per UD_ event of the game bus.
// The commands themselves live with the economy rules; each is provided here by name, and the
// game bus supplies the binder that attaches a command to its event. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/VLArgs.h"

class XCommandTable {
public:
    using Execute = void (*)(const VLArgs& args);
    using Binder = std::function<void(const std::string& eventName, Execute command)>;

    struct Row {
        const char* Event;
        const char* Command;
    };
    // The fixed table: UD_ event name -> command class name.
    static const std::vector<Row>& Rows();

    // A command's entry point, under its class name (for instance "XGoldCMD").
    static void Provide(const std::string& commandName, Execute execute);
    static void SetBinder(Binder binder);
    // Binds every provided command to its event; returns how many were bound.
    static int BindAll();
    static void Reset();
};
