/*
 * Turns a press of confirm into a rewarded video and, if it was watched, into a request for the
 * education boost.
 */
#include "game/ui/small/XEducationPanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include "engine/ui/Button.h"
#include "game/event/XEventManager.h"
#include "game/ui/small/XSmallPanelKit.h"

namespace {
const bool s_Tour =
    XScreenTour::Register(XUIDefine::EducationPanel, "education", [] { XScreenTour::Show(XUIDefine::EducationPanel); });
} // namespace

XEducationPanelCtrl::XEducationPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XEducationPanel::RegisterTemplate();
}

void XEducationPanelCtrl::created() {
    GetView()->m_ConfirmBtn->AddListener([this] {
        // The callback uses this controller, which must therefore outlive the video.
        XSmallPanelKit::ShowRewardedVideo(ADS_NAME, [this](bool watched) {
            // The close comes before the event, so the event's handlers run after the panel was
            // told to go.
            clickCloseUI();
            if (watched) XEventManager::SendEvent(XEvent::UD_Education, VLArgs());
        });
    });
}
