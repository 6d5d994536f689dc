// The controller of the education panel (screen 50022): confirm asks for the "精英教育" video;
// when it ends the panel closes whatever the result, and a video watched to the end sends
// UD_Education. Registered once by XUIDefine; main thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XEducationPanel.h"

class XEducationPanelCtrl : public VLUICtrlTemplate<XEducationPanel> {
public:
    static constexpr const char* ADS_NAME = "精英教育";

    explicit XEducationPanelCtrl(const VLUIVo& vo);

protected:
    void created() override;
};
