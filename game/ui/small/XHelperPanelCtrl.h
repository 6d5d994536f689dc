// The controller of the help panel (screen 50024): shows the help text whose id is passed with
// the show (from a button's XHelper), scrolled to its top. Registered once by XUIDefine; main
// thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XHelperPanel.h"

class XHelperPanelCtrl : public VLUICtrlTemplate<XHelperPanel> {
public:
    explicit XHelperPanelCtrl(const VLUIVo& vo);

protected:
    void showed() override;
};
