// The controller of the settings panel (screen 50010): the sound switch flips the player's mute
// flag through the main data manager; the fullscreen switch flips the window's; the version and
// the data folder are shown as they are. Registered once by XUIDefine; main thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XSetupPanel.h"

class XSetupPanelCtrl : public VLUICtrlTemplate<XSetupPanel> {
public:
    explicit XSetupPanelCtrl(const VLUIVo& vo);

protected:
    void created() override;
    void showed() override;

private:
    void SwitchSound();
    void UpdateSound();
    void UpdateFullscreen();
};
