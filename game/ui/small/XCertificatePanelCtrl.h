// The controller of the certificate shop (screen 50013): the gold side follows today's price
// table and count (disabled at the daily limit or with too little gold), the video side today's
// video count; both ask the rules for the certificate and redraw on CB_CertificateBuy.
// Registered once by XUIDefine; main thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XCertificatePanel.h"

class XCertificatePanelCtrl : public VLUICtrlTemplate<XCertificatePanel> {
public:
    static constexpr const char* ADS_NAME = "获得证书";

    explicit XCertificatePanelCtrl(const VLUIVo& vo);
    ~XCertificatePanelCtrl() override;

protected:
    void created() override;
    void showed() override;

private:
    void OnCertificateBuy(const VLArgs& args);
    void OnGold(const VLArgs& args);
    void UpdateGold();
    void UpdateVideo();
};
