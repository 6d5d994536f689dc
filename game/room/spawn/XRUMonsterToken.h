// Arrival filter: passes when the row has tokens and the player still lacks at least one of them. Reads the player data; main thread only.
#pragma once

#include "game/room/spawn/XRUMonsterBase.h"

class XRUMonsterToken : public XRUMonsterBase {
public:
    bool Execute() override;
};
