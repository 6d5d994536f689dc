/*
 * Guides the player from a desk to its panel and its buy button, and across to the other room. The
 * desk steps and XFurnitureStep put up a mask whose tap callback does the real action and then
 * calls NextStep; XRoomChange has no mask and moves on when the scene-change event arrives. The
 * two steps that must wait hold the input ban meanwhile, and their onDestroy undoes whatever is
 * still held or registered.
 */
#include "game/guide/XRoomSteps.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIMananger.h"
#include "game/config/XGuideVo.h"
#include "game/event/XEventManager.h"
#include "game/guide/XGuideMaskPaneVo.h"
#include "game/guide/XGuideStepKit.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/furniture/XFurniturePanelCtrl.h"
#include "game/ui/furniture/XFurniturePanelItem.h"

namespace {
// The offset is in world units, like the anchor, while the size is in the mask's own units. A
// missing desk is logged and the request is still returned, so callers need no null check.
std::shared_ptr<XGuideMaskPaneVo> DeskRequest(const XGuideVo* row, int32_t desk, eng::Vec2 offset, eng::Vec2 size) {
    eng::Vec2 anchor;
    if (!XGuideStepKit::FurnitureAnchor(desk, anchor)) {
        eng::ErrorLog("guide: group {} row {}: the room has no desk {}", row->Group(), row->ID(), desk);
    }
    auto req = std::make_shared<XGuideMaskPaneVo>();
    req->Txt = row->Content();
    req->Pos = anchor + offset;
    req->Size = size;
    return req;
}
} // namespace

void XDeskStep::Execute() {
    auto req = DeskRequest(m_GuideVo, DESK, {0, 0.6f}, {160, 120});
    req->Func = guarded([this] {
        XGuideStepKit::ShowUI(XUIDefine::FurniturePanel, DESK);
        NextStep();
    });
    XGuideStepKit::ShowMask(req);
}

void XOfficeDeskStep::Execute() {
    auto req = DeskRequest(m_GuideVo, DESK, {0, 1.0f}, {260, 200});
    // The row's UI id picks the panel: 2 opens BookRDPanel, 1 opens FurniturePanel, and another
    // value opens nothing but still advances.
    const int32_t target = m_GuideVo->UIID();
    req->Func = guarded([this, target] {
        if (target == 2) {
            XGuideStepKit::ShowUI(XUIDefine::BookRDPanel, DESK);
        } else if (target == 1) {
            XGuideStepKit::ShowUI(XUIDefine::FurniturePanel, DESK);
        }
        NextStep();
    });
    XGuideStepKit::ShowMask(req);
}

void XFurnitureStep::Execute() {
    XGuideStepKit::HoldBan(m_Ban);
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XFurnitureStep::check), this);
}

void XFurnitureStep::check(float) {
    if (!m_GuideVo) return;
    m_Ctrl = VLUIMananger::Exists() ? VLUIMananger::SP()->GetUICtrl(m_GuideVo->UIID()) : nullptr;
    if (!m_Ctrl || !m_Ctrl->IsShow() || !m_Ctrl->View()) {
        // Counts passes in a row with the screen shown: the first makes it 1 and waits, the second
        // makes it 2 and goes on. A hidden screen starts the count again.
        m_ShownFrames = 0;
        return;
    }
    // One frame after the screen shows: its list is filled by then.
    if (++m_ShownFrames < 2) return;
    auto* panel = dynamic_cast<XFurniturePanelCtrl*>(m_Ctrl);
    auto items = panel ? panel->ActiveItems() : std::vector<XFurniturePanelItem*>{};
    // The item's own button (its buy / use button), not the cell it sits in.
    eng::Button* btn = items.empty() ? nullptr : items.front()->BuyBtn();
    if (!btn && !items.empty()) btn = items.front()->GetGameObject()->GetComponentInChildren<eng::Button>();
    // The list may still be empty; the check stays scheduled and tries again on its next pass.
    if (!btn) return;
    VLSchedule::SP()->RemoveSchedule(VLLoopHandler(this, &XFurnitureStep::check), this);
    m_Btn = btn;
    auto req = XGuideStepKit::ElementRequest(btn->GetGameObject(), m_GuideVo->Content());
    // The button can disappear while the mask is up, so the callback holds a Ref and tests it at
    // the tap; the step advances either way.
    eng::Ref<eng::Button> target = m_Btn;
    req->Func = guarded([this, target] {
        if (eng::Button* b = target.Get()) XGuideStepKit::PressElement(b->GetGameObject());
        NextStep();
    });
    XGuideStepKit::ShowMask(req);
    // Given back only after the mask is requested, so no unguarded moment lies between the two.
    XGuideStepKit::ReleaseBan(m_Ban);
}

void XFurnitureStep::onDestroy() {
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    XGuideStepKit::ReleaseBan(m_Ban);
    m_Ctrl = nullptr;
    m_Btn = nullptr;
}

void XRoomChange::Execute() {
    XGuideStepKit::HoldBan(m_Ban);
    XEventManager::AddEvent(XEventManager::XEventHandler(this, &XRoomChange::onChangeEnd), XEvent::Room_ChangeSceneEnd);
    m_Listening = true;
}

void XRoomChange::onChangeEnd(const VLArgs&) { NextStep(); }

void XRoomChange::onDestroy() {
    // The handler is bound to this step, so it must leave the bus before the step does, unless the
    // bus itself has already been shut down.
    if (m_Listening && XEventManager::IsInitialised())
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XRoomChange::onChangeEnd),
                                   XEvent::Room_ChangeSceneEnd);
    m_Listening = false;
    XGuideStepKit::ReleaseBan(m_Ban);
}
