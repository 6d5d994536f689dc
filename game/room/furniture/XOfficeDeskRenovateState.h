// Renovation mode of an office desk: the same as any piece in renovation. Owned by the desk's
// machine; main thread only.
#pragma once

#include "game/room/furniture/XFurnitureRenovateState.h"

class XOfficeDeskRenovateState : public XFurnitureRenovateState {
protected:
    void enter() override { XFurnitureRenovateState::enter(); }
};
