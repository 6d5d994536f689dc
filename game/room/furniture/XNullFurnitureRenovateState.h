// Renovation mode of an empty furniture spot: the spot is shown, then behaves like any piece in
// renovation. Owned by the piece's machine; main thread only.
#pragma once

#include "game/room/furniture/XFurnitureRenovateState.h"

class XNullFurnitureRenovateState : public XFurnitureRenovateState {
protected:
    void enter() override;
};
