// Arrival filter: passes when the player's prestige is at least the row's prestige. Reads the player data; main thread only.
#pragma once

#include "game/room/spawn/XRUMonsterBase.h"

class XRUMonsterPrestige : public XRUMonsterBase {
public:
    bool Execute() override;
};
