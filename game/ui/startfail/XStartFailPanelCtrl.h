// The controller of the start-up failure panel (screen 50030): shows the failure text the launch
// hands it each time it is shown; "重试" hides the panel and runs the launch's retry, "退出" ends
// the game with the launch's failure exit code. The screen knows nothing of the launch: the
// launch installs the three before it shows the panel. Registered once by XUIDefine; main
// thread only.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/startfail/XStartFailPanel.h"

class XStartFailPanelCtrl : public VLUICtrlTemplate<XStartFailPanel> {
public:
    explicit XStartFailPanelCtrl(const VLUIVo& vo);
    static void SetHandlers(std::function<std::string()> message, std::function<void()> retry, int quitExitCode) {
        s_Message = std::move(message);
        s_Retry = std::move(retry);
        s_QuitExitCode = quitExitCode;
    }

protected:
    void created() override;
    void showed() override;

private:
    void ClickRetry();
    static inline std::function<std::string()> s_Message;
    static inline std::function<void()> s_Retry;
    static inline int s_QuitExitCode = 1;
};
