// Connects the economy rules to the player-data layer: provides the whole command table (which
// binds the commands to their UD_ events at data start-up) and fills the data layer's hooks
// (game clock, market and task draws, lottery tables, rule managers, offline settlement, tick,
// the mute flag on the audio volumes).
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
