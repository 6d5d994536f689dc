/*
 * Turns a mask request, taken from the screen's first user-data object, into the state of the mask
 * view. Showing applies the highlight, tip and tap modes, then a scheduled check re-reads the
 * followed element's canvas rectangle and moves the highlight and tip box whenever it differs from
 * the last one applied. A tap runs the request's action before deciding whether to hide the
 * screen. The two static helpers measure UI elements for this class and for code that builds
 * requests. Hiding drops the request and the schedule together.
 */
#include "game/guide/XGuideMaskPanelCtrl.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIMananger.h"
#include "game/guide/XGuideMaskPaneVo.h"
#include "game/guide/XGuideStepKit.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XGameUI.h"
#include "game/ui/main/XGameUICtrl.h"

namespace {
// The highlight over a HUD button with its tip and pointing hand; the rest of the room shaded.
const bool s_Tour = XScreenTour::Register(XUIDefine::GuideMaskPanel, "guide-mask", [] {
    auto* hud = VLUIMananger::SP()->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI);
    if (!hud || !hud->GetView()) return;
    XGuideStepKit::ShowMask(
        XGuideStepKit::ElementRequest(hud->GetView()->RecruitmentBtn()->GetGameObject(), "点这里打开招聘处。"));
});
} // namespace

XGuideMaskPanelCtrl::XGuideMaskPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XGuideMaskPanel::RegisterTemplate();
}

XGuideMaskPanelCtrl::~XGuideMaskPanelCtrl() {
    // Entries are registered with this object as their owner, so they must go with it; a later
    // tick would call into freed memory.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

eng::Rect XGuideMaskPanelCtrl::ElementCanvasRect(const eng::GameObject* element) {
    const auto* rt = element ? element->GetComponent<eng::RectTransform>() : nullptr;
    if (!rt) return {};
    // The rectangle is read right after this, so pending layout has to be settled first or the
    // highlight would use an outdated place or size.
    if (auto* canvas = element->GetComponentInParent<eng::Canvas>()) canvas->EnsureLayout();
    return rt->CanvasRect();
}

eng::Vec2 XGuideMaskPanelCtrl::ElementWorldPos(const eng::GameObject* element) {
    const eng::Rect r = ElementCanvasRect(element);
    const eng::Vec2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const eng::Canvas* canvas = element ? element->GetComponentInParent<eng::Canvas>() : nullptr;
    eng::Camera* cam = eng::Camera::Main();
    // Without a canvas or a main camera no conversion is possible, and the centre comes back in
    // canvas units.
    if (!canvas || !cam) return c;
    const float s = canvas->ScaleFactor();
    const eng::CameraView view = cam->View();
    // Canvas units count from the bottom left; the camera's screen from the top left.
    return view.ScreenToWorld({c.x * s, view.screenH - c.y * s});
}

void XGuideMaskPanelCtrl::showed() {
    XGuideMaskPanel* view = GetView();
    const VLArgs* data = UserData();
    m_Request = data && data->IsObject(0) ? data->GetShared<XGuideMaskPaneVo>(0) : nullptr;
    if (!view) return;
    // A missing request is replaced by a default one, so the view does not keep the tip or tap
    // modes of an earlier showing.
    const XGuideMaskPaneVo req = m_Request ? *m_Request : XGuideMaskPaneVo{};
    view->UpdateHighlight(req.Pos, req.Size);
    // A live target overrides the position set just above: its rectangle is already in canvas
    // units and needs no trip through the camera. Storing it keeps follow() idle until the element
    // moves.
    if (eng::GameObject* target = req.Follow.Get()) {
        m_LastFollow = ElementCanvasRect(target);
        view->UpdateHighlightCanvas(m_LastFollow);
    }
    view->UpdateContentTxt(req.Txt);
    view->UpdateMaskRaycast(req.IsRaycast);
    view->FullTouch(req.IsFullTouch);
    view->SetOnClick([this] { onClick(); });
    view->StartMotion();
    auto* schedule = VLSchedule::SP();
    // The screen can be shown again without being hidden first; the lookup keeps a single follow
    // entry in that case.
    if (schedule && !schedule->Find(VLLoopHandler(this, &XGuideMaskPanelCtrl::follow), this))
        schedule->AddScheduleEntry(VLLoopHandler(this, &XGuideMaskPanelCtrl::follow), this);
}

void XGuideMaskPanelCtrl::follow(float) {
    XGuideMaskPanel* view = GetView();
    eng::GameObject* target = m_Request ? m_Request->Follow.Get() : nullptr;
    if (!view || !target || !IsShow()) return;
    const eng::Rect r = ElementCanvasRect(target);
    // Layout work on the view is done only when the rectangle changed, since this runs on every
    // tick while the screen is shown.
    if (r == m_LastFollow) return;
    m_LastFollow = r;
    view->UpdateHighlightCanvas(r);
    view->PlaceTipBox();
}

void XGuideMaskPanelCtrl::onClick() {
    // Kept for the call: the action may show the screen again with a new request.
    std::shared_ptr<XGuideMaskPaneVo> req = m_Request;
    if (req && req->Func) req->Func();
    // A tap with no request at all also hides the screen. If the action itself hid it, m_Request
    // is already empty and differs from req, so no second hide is sent.
    if (!req || req->IsClose) {
        // Only when the action did not put up a new request meanwhile.
        if (m_Request == req) VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(m_uivo.UIID));
    }
}

void XGuideMaskPanelCtrl::hided() {
    m_Request.reset();
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

// Destruction repeats the hide cleanup, which does no harm when a hide has already run.
void XGuideMaskPanelCtrl::destoryed() { hided(); }
