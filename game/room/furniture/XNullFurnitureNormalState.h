// Normal mode of an empty furniture spot: the spot's whole scene object is hidden. Owned by the
// piece's machine; main thread only.
#pragma once

#include "game/room/furniture/XFurnitureNormalState.h"

class XNullFurnitureNormalState : public XFurnitureNormalState {
protected:
    void enter() override;
};
