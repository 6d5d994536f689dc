// The controller of the textbook info panel (50016), opened with the textbook's row and the
// player's record of it. While shown it follows the textbook's upgrades and folds the gold and
// prestige changes of a frame into one button check. Registered once by XUIDefine; main thread only.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/info/XTeacbookInfoPanel.h"
#include "game/ui/info/XTeacbookInfoPanelVo.h"

class XTeacbookInfoPanelCtrl : public VLUICtrlTemplate<XTeacbookInfoPanel> {
public:
    explicit XTeacbookInfoPanelCtrl(const VLUIVo& vo);
    ~XTeacbookInfoPanelCtrl() override;

    int ButtonChecks() const { return m_ButtonChecks; }
    const XTeacbookInfoPanelVo& Vo() const { return m_Vo; }

protected:
    void created() override;
    void showed() override;
    void hided() override;

private:
    void Subscribe(bool on);
    void OnTeacbookUpgrade(const VLArgs& args);
    void OnMoney(const VLArgs& args);
    void CheckButton();

    XTeacbookInfoPanelVo m_Vo;
    int m_ButtonChecks = 0;
};
