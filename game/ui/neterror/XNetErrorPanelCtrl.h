// The controller of the network-error panel (screen 50023), shown by the launch routine when the
// time service gave no answer: its confirm button hides the panel and asks the service again
// with the launch routine's completion handler, which shows the panel again on another failure.
// Registered once by XUIDefine; main thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/neterror/XNetErrorPanel.h"

class XNetErrorPanelCtrl : public VLUICtrlTemplate<XNetErrorPanel> {
public:
    explicit XNetErrorPanelCtrl(const VLUIVo& vo);

protected:
    void created() override;

private:
    void ClickConfirm();
};
