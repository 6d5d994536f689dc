/*
 * Holds what guide steps share: the link to their item and row, the single advance to the next
 * row, and the search for the row's element. Init() must come before Execute(), and Destroy() cuts
 * the links again.
 */
#include "game/guide/XGuideStep.h"

#include "engine/core/GameObject.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIBaseView.h"
#include "framework/ui/VLUIMananger.h"
#include "game/config/XGuideVo.h"
#include "game/guide/XGuideItem.h"
#include "game/ui/widget/XGuideElement.h"

void XGuideStep::Init(XGuideItem* item, const XGuideVo* row) {
    m_GuideItem = item;
    m_GuideVo = row;
    m_Done = false;
}

void XGuideStep::Destroy() {
    // The subclass cleans up first, while the item and row are still set. Dropping m_Alive then
    // turns the actions made by guarded() into no-ops, even if a screen still holds them.
    onDestroy();
    m_Alive.reset();
    m_GuideItem = nullptr;
    m_GuideVo = nullptr;
}

void XGuideStep::NextStep() {
    // A tap and a callback may both finish a step in one frame; the group must move on once.
    if (m_Done || !m_GuideItem) return;
    // Set before the call, so a nested NextStep() is ignored too.
    m_Done = true;
    m_GuideItem->NextStep();
}

XGuideElement* XGuideStep::findGuideElement() const {
    if (!m_GuideVo || !VLUIMananger::Exists()) return nullptr;
    VLUIBaseCtrl* ctrl = VLUIMananger::SP()->GetUICtrl(m_GuideVo->UIID());
    VLUIBaseView* view = ctrl ? ctrl->View() : nullptr;
    if (!view) return nullptr;
    for (XGuideElement* e : view->GetGameObject()->GetComponentsInChildren<XGuideElement>()) {
        // Disabled elements are skipped; among several with the same id, the first in the child
        // list wins.
        if (e->IsEnabled() && e->UIGuideID() == m_GuideVo->UiGuideID()) return e;
    }
    return nullptr;
}
