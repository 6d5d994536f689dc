/*
 * Runs the research highlights, which differ in what ends them. The first two wait on the event
 * bus for a cell click, and the second changes only which event that is; the speed-up acts from
 * the mask's own callback. The last keeps a static flag on the research screen raised until it is
 * destroyed.
 */
#include "game/guide/XBookSteps.h"

#include "engine/core/GameObject.h"
#include "game/event/XEventManager.h"
#include "game/guide/XGuideMaskPaneVo.h"
#include "game/guide/XGuideStepKit.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/bookrd/XBookRDPanelCtrl.h"
#include "game/ui/widget/XGuideElement.h"

namespace {
XEvent ClickEvent(bool material) {
    return material ? XEvent::XBookRDMaterialItem_Click : XEvent::XBookRDTeacherItem_Click;
}
} // namespace

void XBookStepA::Execute() {
    // Subscribes before the base starts, so no click is missed once the highlight can appear.
    XEventManager::AddEvent(XEventManager::XEventHandler(this, &XBookStepA::onItemClick), ClickEvent(isMaterialStep()));
    m_Listening = true;
    XGuideMask::Execute();
}

void XBookStepA::onItemClick(const VLArgs&) { NextStep(); }

void XBookStepA::updateMask() {
    auto req = request();
    req->IsRaycast = false;
    XGuideStepKit::ShowMask(req);
}

void XBookStepA::onDestroy() {
    // The handler is bound to this object, so it must leave the bus before the object dies.
    // Neither a step that never executed nor a bus already reset has anything to remove.
    if (m_Listening && XEventManager::IsInitialised())
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XBookStepA::onItemClick),
                                   ClickEvent(isMaterialStep()));
    m_Listening = false;
    // The tap went to the cell, not to the mask: nothing else takes the highlight down.
    XGuideStepKit::HideUI(XUIDefine::GuideMaskPanel);
    XGuideMask::onDestroy();
}

void XBookStepB::updateMask() {
    XBookStepA::updateMask();
    // The next row with the same id finds the next cell.
    if (eng::GameObject* go = m_Go.Get()) {
        if (auto* marker = go->GetComponent<XGuideElement>()) marker->SetEnabled(false);
    }
}

void XBookStepC::updateMask() {
    auto req = request();
    req->Func = guarded([this] {
        // The bus delivers synchronously, so the speed-up request has been handled before the next
        // step begins.
        XEventManager::SendEvent(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(GUIDE_DESK, true));
        NextStep();
    });
    XGuideStepKit::ShowMask(req);
}

void XBookStepD::updateMask() {
    XGuideMask::updateMask();
    XBookRDPanelCtrl::IsGuide = true;
}

void XBookStepD::onDestroy() {
    XBookRDPanelCtrl::IsGuide = false;
    XGuideMask::onDestroy();
}
