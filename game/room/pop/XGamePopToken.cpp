/*
 * Requests its panel, then leaves the waiting to the base.
 */
#include "game/room/pop/XGamePopToken.h"

#include "game/ui/XUIDefine.h"

void XGamePopToken::Pop() {
    ShowUI(XUIDefine::TokenPopPanel);
    XGamePopVLUI::Pop();
}
