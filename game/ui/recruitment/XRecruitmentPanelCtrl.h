// The controller of the recruitment panel (50011): the draw buttons follow the certificate count
// while it is shown (one certificate for the single draw, five for the five-card draw); a draw
// asks for the lottery and closes the panel, the card-draw screen then takes over. Registered
// once by XUIDefine; main thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/recruitment/XRecruitmentPanel.h"

class XRecruitmentPanelCtrl : public VLUICtrlTemplate<XRecruitmentPanel> {
public:
    explicit XRecruitmentPanelCtrl(const VLUIVo& vo);
    ~XRecruitmentPanelCtrl() override;

protected:
    void created() override;
    void showed() override;
    void hided() override;

private:
    void OnCertificate(const VLArgs& args);
    void UpdateButtons();
    void Draw(int32_t count);
};
