// Monster state 1, while the room is renovated: the monster stands still, takes no taps and its
// health bar is frozen; the room's exit from renovation sends it back to the state it left.
// Owned by the monster's machine; main thread only.
#pragma once

#include "game/room/XStateBase.h"

class XMonsterRenovateState : public XStateBase {
public:
    static constexpr int ID = 1;
    int StateID() const override { return ID; }
};
