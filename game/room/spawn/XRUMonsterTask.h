// Arrival filter: passes when the row is not kept for work tasks. Reads the player data; main thread only.
#pragma once

#include "game/room/spawn/XRUMonsterBase.h"

class XRUMonsterTask : public XRUMonsterBase {
public:
    bool Execute() override;
};
