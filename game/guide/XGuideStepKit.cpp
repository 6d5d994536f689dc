/*
 * Gives the guide steps their shared tools: a counted input ban, simulated presses, mask requests,
 * and lookups of furniture and screens. The ban is one count for the whole program, while each
 * holder keeps its own flag, passed by reference, so holding or releasing twice changes nothing.
 * Screens are shown and hidden through events, not by calling their controllers.
 */
#include "game/guide/XGuideStepKit.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventData.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "framework/director/VLDirector.h"
#include "framework/event/VLEventManager.h"
#include "framework/input/VLInputModule.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIEvent.h"
#include "framework/ui/VLUIMananger.h"
#include "game/guide/XGuideMaskPaneVo.h"
#include "game/guide/XGuideMaskPanelCtrl.h"
#include "game/room/XGameBehaviour.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XFurnitureTag.h"
#include "game/ui/XUIDefine.h"

namespace {
// Input is banned while this is above zero. With two steps holding, the first release leaves 1 and
// input stays off; the second gives it back.
int32_t s_BanCount = 0;

// Tries the director's module, then the event system's current one, then the host object. The
// result is null when none of them has a VLInputModule.
VLInputModule* InputModule() {
    if (VLDirector::SP()) {
        if (VLInputModule* m = VLDirector::SP()->GetInputModule()) return m;
    }
    if (auto* m = dynamic_cast<VLInputModule*>(eng::EventSystem::Get().CurrentInputModule())) return m;
    // Before the first input pass chose a module: the one on the director's host object.
    eng::GameObject* host = eng::GameObject::Find("VLDirectorGo");
    return host ? host->GetComponent<VLInputModule>() : nullptr;
}

void ApplyBan() {
    // When no module is found the count is still kept, and the next hold or release applies it.
    if (VLInputModule* m = InputModule()) m->SetBan(s_BanCount > 0);
}
} // namespace

void XGuideStepKit::HoldBan(bool& held) {
    if (held) return;
    held = true;
    ++s_BanCount;
    ApplyBan();
}

void XGuideStepKit::ReleaseBan(bool& held) {
    if (!held) return;
    held = false;
    // After ResetBan() a holder's flag can still be true with the count at 0; its late release
    // must not push the count to -1, or the next hold would only reach 0 and ban nothing.
    if (s_BanCount > 0) --s_BanCount;
    ApplyBan();
}

int32_t XGuideStepKit::BanCount() { return s_BanCount; }

void XGuideStepKit::ResetBan() {
    s_BanCount = 0;
    ApplyBan();
}

bool XGuideStepKit::PressElement(eng::GameObject* element) {
    // A hidden element is not pressed, just as a player could not tap it.
    if (!element || !element->IsActiveInHierarchy()) return false;
    eng::PointerEventData data;
    data.button = eng::InputButton::Left;
    // The click goes to the element or its nearest ancestor that handles clicks, so a child of a
    // button works as well. It is delivered without a raycast, so the mask lying on top does not
    // block it. The result is false when nothing handled it.
    return eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
               element, data, &eng::IPointerClickHandler::OnPointerClick) != nullptr;
}

void XGuideStepKit::HideUI(int32_t id) {
    if (VLEventManager::Exists()) VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(id));
}

void XGuideStepKit::ShowMask(std::shared_ptr<XGuideMaskPaneVo> request) {
    if (VLEventManager::Exists())
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow,
                                           VLArgs::Of(XUIDefine::GuideMaskPanel, std::move(request)));
}

std::shared_ptr<XGuideMaskPaneVo> XGuideStepKit::ElementRequest(eng::GameObject* element, const std::string& text) {
    auto req = std::make_shared<XGuideMaskPaneVo>();
    req->Txt = text;
    const eng::Rect r = XGuideMaskPanelCtrl::ElementCanvasRect(element);
    // The position is a world point while the size stays in canvas units, as UpdateHighlight()
    // expects.
    req->Pos = XGuideMaskPanelCtrl::ElementWorldPos(element);
    req->Size = {r.width, r.height};
    // With the element set here, the mask takes its rectangle directly and keeps tracking it; Pos
    // and Size matter when the element is gone.
    req->Follow = element;
    return req;
}

bool XGuideStepKit::FurnitureAnchor(int32_t type, eng::Vec2& out) {
    if (!XGameManager::Exists()) return false;
    XGameBehaviour* game = XGameManager::SP()->GameBehaviour();
    XFurnitureTag* tag = game ? game->GetFurnitureTag(type) : nullptr;
    // On failure out is left untouched, so callers must check the result before using it.
    if (!tag) return false;
    const eng::Vec3 p = tag->GetTransform()->GetPosition();
    out = {p.x, p.y};
    return true;
}

bool XGuideStepKit::IsShown(int32_t uiid) {
    if (!VLUIMananger::Exists()) return false;
    VLUIBaseCtrl* ctrl = VLUIMananger::SP()->GetUICtrl(uiid);
    // A controller alone is not enough: it must be showing and have a view.
    return ctrl && ctrl->IsShow() && ctrl->View();
}
