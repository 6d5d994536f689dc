// The room's normal mode (state 0): monsters arrive and the camera draws every layer. Owned by
// the game manager's room machine; main thread only.
#pragma once

#include "game/room/XStateBase.h"

class XRoomNormalState : public XStateBase {
public:
    static constexpr int XStateID = 0;
    int StateID() const override { return XStateID; }

protected:
    void enter() override;
};
