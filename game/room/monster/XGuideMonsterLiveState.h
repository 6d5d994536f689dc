// The tutorial monster's leaving state (id 3): like the regular one it frees the desk and walks
// to the door, but it runs no skills and sends no command; it answers the desk-free event itself
// with a fixed 100 gold. Owned by the guide monster's machine; main thread only.
#pragma once

#include "game/room/monster/XMonsterLiveState.h"

class XGuideMonsterLiveState : public XMonsterLiveState {
public:
    static constexpr int64_t LIVE_GOLD = 100;

protected:
    void start() override;
    void enter() override;
};
