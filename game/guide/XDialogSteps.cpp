/*
 * The dialog steps reach their screen by id or by event. Opening it or changing its text leaves
 * the group waiting; XDialogImClose alone calls NextStep itself.
 */
#include "game/guide/XDialogSteps.h"

#include "game/config/XGuideVo.h"
#include "game/event/XEventManager.h"
#include "game/guide/XGuideStepKit.h"
#include "game/ui/XUIDefine.h"

void XDialogOpen::Execute() { XGuideStepKit::ShowUI(XUIDefine::GuidePanel, m_GuideVo); }

void XDialogTxt::Execute() { XEventManager::SendEvent(XEvent::GuideDialog_Txt, VLArgs::Of(m_GuideVo)); }

void XDialogClose::onDestroy() { XGuideStepKit::HideUI(XUIDefine::GuidePanel); }

void XDialogImClose::Execute() {
    XGuideStepKit::HideUI(XUIDefine::GuidePanel);
    NextStep();
}
