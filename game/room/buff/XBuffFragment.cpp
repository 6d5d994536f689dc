/*
 * Reads the priority through the row, 0 without one, and drops both references on destroy.
 */
#include "game/room/buff/XBuffFragment.h"

#include "game/config/XBuffVo.h"

int32_t XBuffFragment::Priority() const { return buffVo ? buffVo->Priority() : 0; }

void XBuffFragment::destroy() {
    // The hook comes first, while the row and the system can still be reached.
    onDestroy();
    buffVo = nullptr;
    buffSystem = nullptr;
}
