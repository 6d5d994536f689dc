// The last start-up pop-up: tells the tutorial the room has started (Room_Start) and finishes at
// once. Main thread only.
#pragma once

#include "game/room/pop/XGamePopBase.h"

class XGamePopRoomStart : public XGamePopBase {
public:
    void Pop() override;
};
