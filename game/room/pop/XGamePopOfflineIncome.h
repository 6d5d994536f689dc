// Shows the offline-income panel (UI 50018) with the tokens monsters won while the game was
// closed, and finishes when it is closed. Main thread only.
#pragma once

#include "game/room/pop/XGamePopVLUI.h"

class XGamePopOfflineIncome : public XGamePopVLUI {
public:
    void Pop() override;
};
