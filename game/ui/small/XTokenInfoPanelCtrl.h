// The controller of the token info (screen 50007): shows the token row passed with the show
// (its owned look when the player has it, "????" otherwise). Registered once by XUIDefine;
// main thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XTokenInfoPanel.h"

class XTokenInfoPanelCtrl : public VLUICtrlTemplate<XTokenInfoPanel> {
public:
    static constexpr int32_t TOKEN_ATLAS = 30003;
    static constexpr const char* UNKNOWN_NAME = "????";
    static constexpr const char* UNKNOWN_OWN = "???????";

    explicit XTokenInfoPanelCtrl(const VLUIVo& vo);

protected:
    void showed() override;
};
