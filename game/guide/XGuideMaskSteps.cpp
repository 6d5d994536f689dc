/*
 * Runs the guide steps that highlight an element of a screen. The waiting steps hold the input
 * ban, poll until the row's screen and element exist, then call the virtual updateMask(), which
 * attaches the tap action and shows the mask; that action ends the step. The penetrating step
 * looks the element up once, without a ban or a tap action of its own. Destroying a waiting step
 * must drop its schedule entry and its share of the ban.
 */
#include "game/guide/XGuideMaskSteps.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIMananger.h"
#include "game/config/XGuideVo.h"
#include "game/guide/XGuideMaskPaneVo.h"
#include "game/guide/XGuideStepKit.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/widget/XGuideElement.h"

void XGuideMask::Execute() {
    XGuideStepKit::HoldBan(m_Ban);
    m_Checking = true;
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XGuideMask::check), this);
}

void XGuideMask::check(float dlt) {
    if (!m_Checking || !m_GuideVo) return;
    // Looked up afresh on each tick, because the screen's controller may not be there when the
    // step starts.
    m_Ctrl = VLUIMananger::Exists() ? VLUIMananger::SP()->GetUICtrl(m_GuideVo->UIID()) : nullptr;
    if (!m_Ctrl || !m_Ctrl->IsShow() || !m_Ctrl->View()) return;
    XGuideElement* element = findGuideElement();
    if (!element) {
        // A list may fill a frame after its screen shows; a screen that never carries the
        // element is a table fault, and the player must not be left without input.
        m_Missing += dlt;
        // Releasing clears m_Ban, so the error is logged once. The check goes on afterwards, and
        // an element that turns up late is still highlighted.
        if (m_Missing >= MISSING_ELEMENT_SECONDS && m_Ban) {
            eng::ErrorLog("guide: group {} row {}: screen {} has no guide element {}", m_GuideVo->Group(),
                          m_GuideVo->ID(), m_GuideVo->UIID(), m_GuideVo->UiGuideID());
            XGuideStepKit::ReleaseBan(m_Ban);
        }
        return;
    }
    m_Checking = false;
    VLSchedule::SP()->RemoveSchedule(VLLoopHandler(this, &XGuideMask::check), this);
    m_Go = element->GetGameObject();
    updateMask();
    // The ban is lifted only after updateMask() has asked for the mask, so a tap cannot reach the
    // screen underneath in between.
    XGuideStepKit::ReleaseBan(m_Ban);
}

std::shared_ptr<XGuideMaskPaneVo> XGuideMask::request() const {
    return XGuideStepKit::ElementRequest(m_Go.Get(), m_GuideVo ? m_GuideVo->Content() : std::string());
}

void XGuideMask::updateMask() {
    auto req = request();
    eng::Ref<eng::GameObject> target = m_Go;
    req->Func = guarded([this, target] {
        // The element may be gone by the time of the tap. The reference then yields null,
        // PressElement() does nothing, and the step still advances, so the tutorial cannot stall
        // here.
        XGuideStepKit::PressElement(target.Get());
        NextStep();
    });
    XGuideStepKit::ShowMask(req);
}

void XGuideMask::onDestroy() {
    m_Checking = false;
    // The step can be destroyed while still waiting; the entry would otherwise call check() on a
    // dead object.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    XGuideStepKit::ReleaseBan(m_Ban);
    m_Ctrl = nullptr;
    m_Go = nullptr;
}

void XGuideMaskB::updateMask() {
    auto req = request();
    // A tap anywhere finishes this variant, and the highlighted element itself is not pressed.
    req->IsFullTouch = true;
    req->Func = guarded([this] { NextStep(); });
    XGuideStepKit::ShowMask(req);
}

void XGuideMaskPenetrate::Execute() {
    XGuideElement* element = findGuideElement();
    if (!element) {
        eng::ErrorLog("guide: group {} row {}: screen {} has no guide element {} to highlight", m_GuideVo->Group(),
                      m_GuideVo->ID(), m_GuideVo->UIID(), m_GuideVo->UiGuideID());
        return;
    }
    m_Go = element->GetGameObject();
    auto req = XGuideStepKit::ElementRequest(m_Go.Get(), m_GuideVo->Content());
    // The mask stops catching raycasts, so the player's tap lands on the real element. No Func is
    // set, so this request does not advance the step.
    req->IsRaycast = false;
    XGuideStepKit::ShowMask(req);
}

void XGuideMaskPenetrate::onDestroy() { m_Go = nullptr; }
