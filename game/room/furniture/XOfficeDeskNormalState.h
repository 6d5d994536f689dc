// Normal mode of an office desk: a tap opens the desk's book research panel (UI 50025). Owned by
// the desk's machine; main thread only.
#pragma once

#include "game/room/furniture/XFurnitureNormalState.h"

class XOfficeDeskNormalState : public XFurnitureNormalState {
protected:
    void enter() override;

private:
    void onClickBulletin();
};
