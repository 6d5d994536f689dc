// The controller of the network-error panel (screen 50023), shown by the launch routine when the
// time service gave no answer: its confirm button hides the panel and asks the service again
// through the retry handler the launch installs (its completion handler shows the panel again on
// another failure). Registered once by XUIDefine; main thread only.
#pragma once

#include <functional>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/neterror/XNetErrorPanel.h"

class XNetErrorPanelCtrl : public VLUICtrlTemplate<XNetErrorPanel> {
public:
    explicit XNetErrorPanelCtrl(const VLUIVo& vo);
    // The screen knows nothing of the launch; the launch hands it what the button retries.
    static void SetRetryHandler(std::function<void()> retry) { s_Retry = std::move(retry); }

protected:
    void created() override;

private:
    void ClickConfirm();
    static inline std::function<void()> s_Retry;
};
