/*
 * ShowUI comes first because it sets the controller the base watches.
 */
#include "game/room/pop/XGamePopOfflineIncome.h"

#include "game/ui/XUIDefine.h"

void XGamePopOfflineIncome::Pop() {
    ShowUI(XUIDefine::OfflineIncomePanel);
    XGamePopVLUI::Pop();
}
