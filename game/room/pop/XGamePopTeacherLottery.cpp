#include "game/room/pop/XGamePopTeacherLottery.h"

#include "framework/ui/VLUIMananger.h"
#include "game/event/XEventManager.h"
#include "game/ui/XUIDefine.h"

void XGamePopTeacherLottery::Pop() {
    XEventManager::SendEvent(XEvent::UD_TeacherLotteryConfirm, VLArgs());
    // Watching the card-draw screen keeps the next pop-up from covering the cards.
    m_UICtrl = VLUIMananger::Exists() ? VLUIMananger::SP()->GetUICtrl(XUIDefine::RecruitmentDrawCard) : nullptr;
    XGamePopVLUI::Pop();
}
