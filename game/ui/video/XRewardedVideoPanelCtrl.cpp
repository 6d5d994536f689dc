/*
 * Carries a confirm callback through the show event to the panel and runs it at most once per
 * show. Open wraps it in a shared pointer as the event argument, showed() picks it up, and
 * ClickConfirm or the hide drops it.
 */
#include "game/ui/video/XRewardedVideoPanelCtrl.h"

#include "engine/ui/Button.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

namespace {
const bool s_Tour =
    XScreenTour::Register(XUIDefine::RewardedVideoPanel, "video-confirm", [] { XRewardedVideoPanelCtrl::Open([] {}); });
} // namespace

XRewardedVideoPanelCtrl::XRewardedVideoPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XRewardedVideoPanel::RegisterTemplate();
}

void XRewardedVideoPanelCtrl::Open(Callback onConfirm) {
    VLEventManager::SP()->ExecuteEvent(
        VLUIEvent::UIShow, VLArgs::Of(XUIDefine::RewardedVideoPanel, std::make_shared<Callback>(std::move(onConfirm))));
}

void XRewardedVideoPanelCtrl::created() {
    GetView()->ConfirmBtn()->AddListener([this] { ClickConfirm(); });
    GetView()->CancelBtn()->AddListener([this] { clickCloseUI(); });
}

void XRewardedVideoPanelCtrl::showed() {
    const VLArgs* args = UserData();
    // A show without an object argument sets m_Callback to null, so a callback from an earlier
    // show cannot run.
    m_Callback = args && args->IsObject(0) ? args->GetShared<Callback>(0) : nullptr;
}

void XRewardedVideoPanelCtrl::ClickConfirm() {
    // Taken before the hide, which forgets it; the callback may open other screens.
    std::shared_ptr<Callback> callback = std::move(m_Callback);
    clickCloseUI();
    if (callback && *callback) (*callback)();
}
