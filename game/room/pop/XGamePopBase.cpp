/*
 * Marks the pop-up closed, then notifies its queue if still attached.
 */
#include "game/room/pop/XGamePopBase.h"

#include "game/room/pop/XGamePopLogic.h"

void XGamePopBase::ClosePop() {
    m_IsClosed = true;
    if (m_GamePopLogic) m_GamePopLogic->ClosePop();
}
