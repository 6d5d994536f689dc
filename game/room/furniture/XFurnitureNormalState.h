// Normal mode of a furniture piece (state 0): no upgrade marker and no taps. Owned by the piece's
// machine; main thread only.
#pragma once

#include "game/room/XStateBase.h"

class XFurniture;

class XFurnitureNormalState : public XStateBase {
public:
    static constexpr int XStateID = 0;
    int StateID() const override { return XStateID; }

protected:
    void enter() override;
    XFurniture* Piece() const;
};
