#include "framework/ui/VLUIBaseView.h"

#include "engine/core/GameObject.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIEvent.h"

void VLUIBaseView::Init(VLUIBaseCtrl* ctrl, const VLUIVo& vo) {
    m_ctrl = ctrl;
    m_uiID = vo.UIID;
}

void VLUIBaseView::Show() {
    eng::GameObject* go = GetGameObject();
    if (!GetTransform()->GetParent()) {
        // Fresh from its template: the canvas takes it and its active state stays as built.
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIAddCanvas, VLArgs::Of(static_cast<VLUIBaseView*>(this)));
        // With no canvas to take it, a view hidden before would otherwise never come back.
        if (m_HiddenOnce && !GetTransform()->GetParent()) go->SetActive(true);
        return;
    }
    go->SetActive(true);
}

void VLUIBaseView::Hide() {
    m_HiddenOnce = true;
    GetGameObject()->SetActive(false);
}

void VLUIBaseView::CloseView() { VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(m_uiID)); }

void VLUIBaseView::OnDestroy() {
    // Destroyed by someone other than the controller: bring the controller back to unloaded.
    if (m_ctrl && m_ctrl->CompareView(this)) m_ctrl->DestoryUI();
    m_ctrl = nullptr;
    OnViewDestroy();
}
