// Connects the economy rules to the player-data layer and the game bus: provides every command
// to the command table, binds commands to their UD_ events, and fills the data layer's hooks
// (events, game clock, market and task draws, lottery tables, rule managers, clock tick).
// Call once at start-up before XDataManager::Init (tests call it per fixture). Main thread only.
#pragma once

class XEconomySetup {
public:
    static void Install();
    // Starts the rule managers in their start-up order (clock, market, materials, work tasks).
    static void StartRuleManagers();
    // Forgets the rule managers' process-wide state (tests).
    static void Reset();
};
