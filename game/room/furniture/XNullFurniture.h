// An empty furniture spot: its scene object (a dashed outline to buy into) is shown only in
// renovation mode, by its states. Owned by the game manager; main thread only.
#pragma once

#include "game/room/furniture/XNormalFurniture.h"

class XNullFurniture : public XNormalFurniture {
public:
    using XNormalFurniture::XNormalFurniture;
};
