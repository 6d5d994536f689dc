// The room's renovation mode (state 1): the renovation screen (UI 50002) is shown, monster
// arrivals pause and the camera stops drawing the "RenovateHide" layer (books, research displays,
// health bars). Owned by the game manager's room machine; main thread only.
#pragma once

#include <cstdint>

#include "game/room/XStateBase.h"

class XRoomRenovateState : public XStateBase {
public:
    static constexpr int XStateID = 1;
    int StateID() const override { return XStateID; }
    uint32_t CameraMask() const { return m_CameraMask; }

protected:
    void active() override;
    void enter() override;
    void exite() override;

private:
    uint32_t m_CameraMask = 0xFFFFFFFFu;
};
