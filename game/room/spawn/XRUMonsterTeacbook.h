// Arrival filter: passes when the row needs no textbook, or the player owns the one it names. Reads the player data; main thread only.
#pragma once

#include "game/room/spawn/XRUMonsterBase.h"

class XRUMonsterTeacbook : public XRUMonsterBase {
public:
    bool Execute() override;
};
