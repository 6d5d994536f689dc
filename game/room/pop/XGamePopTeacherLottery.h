// Confirms the teacher lotteries drawn before the game was closed; the confirm command's answer
// opens the card-draw screen (UI 50012), and the pop-up finishes when that screen is no longer
// shown (at once when it is not registered or did not open). Main thread only.
#pragma once

#include "game/room/pop/XGamePopVLUI.h"

class XGamePopTeacherLottery : public XGamePopVLUI {
public:
    void Pop() override;
};
