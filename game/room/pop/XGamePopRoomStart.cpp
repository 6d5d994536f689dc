/*
 * Sends its event before ClosePop lets the queue move on.
 */
#include "game/room/pop/XGamePopRoomStart.h"

#include "game/event/XEventManager.h"

void XGamePopRoomStart::Pop() {
    XEventManager::SendEvent(XEvent::Room_Start, VLArgs());
    ClosePop();
}
