// The controller of the start-up failure panel (screen 50030): shows the launch's failure text
// each time it is shown; "重试" hides the panel and brings the player data up again, "退出" ends
// the game with a failure exit code. Registered once by XUIDefine; main thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/startfail/XStartFailPanel.h"

class XStartFailPanelCtrl : public VLUICtrlTemplate<XStartFailPanel> {
public:
    explicit XStartFailPanelCtrl(const VLUIVo& vo);

protected:
    void created() override;
    void showed() override;

private:
    void ClickRetry();
};
