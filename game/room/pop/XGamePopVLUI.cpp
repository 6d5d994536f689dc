/*
 * Requests a screen by event, then polls its controller from the scheduler and closes the pop-up
 * once the screen is hidden.
 */
#include "game/room/pop/XGamePopVLUI.h"

#include "framework/event/VLEventManager.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIEvent.h"
#include "framework/ui/VLUIMananger.h"

XGamePopVLUI::~XGamePopVLUI() {
    // The scheduler entry points at this object and must not outlive it.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void XGamePopVLUI::ShowUI(int uiID) {
    m_UICtrl = VLUIMananger::Exists() ? VLUIMananger::SP()->GetUICtrl(uiID) : nullptr;
    if (m_UICtrl && VLEventManager::Exists())
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(static_cast<int32_t>(uiID)));
}

void XGamePopVLUI::Pop() {
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XGamePopVLUI::Tick), this,
                                       VLSchedule::DEFAULT_ENTRY_PRIORITY, false);
}

void XGamePopVLUI::Tick(float) {
    // A null controller falls through, so the pop-up closes on its first tick.
    if (m_UICtrl && m_UICtrl->IsShow()) return;
    VLSchedule::SP()->RemoveAllSchedule(this);
    ClosePop();
}
