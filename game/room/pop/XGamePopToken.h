// Shows the token panel (UI 50019) for a token a leaving monster won, and finishes when it is
// closed. Main thread only.
#pragma once

#include "game/room/pop/XGamePopVLUI.h"

class XGamePopToken : public XGamePopVLUI {
public:
    void Pop() override;
};
