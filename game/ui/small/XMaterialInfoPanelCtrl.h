// The controller of the material info (screen 50009): shows the material row passed with the
// show. Registered once by XUIDefine; main thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XMaterialInfoPanel.h"

class XMaterialInfoPanelCtrl : public VLUICtrlTemplate<XMaterialInfoPanel> {
public:
    static constexpr int32_t MATERIAL_ATLAS = 30004;

    explicit XMaterialInfoPanelCtrl(const VLUIVo& vo);

protected:
    void showed() override;
};
