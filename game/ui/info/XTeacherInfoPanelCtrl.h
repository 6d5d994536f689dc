// The controller of the teacher info panel (50006), opened with an XTeahcerInfoPanelVo. While it
// is shown it follows the teacher's reward and upgrade answers and folds every gold or prestige
// change of a frame into one button check on the next scheduler pass. The reward and upgrade
// buttons send the teacher commands. Registered once by XUIDefine; main thread only.
#pragma once

#include <memory>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/info/XTeacherInfoPanel.h"

class XTeahcerInfoPanelVo;

class XTeacherInfoPanelCtrl : public VLUICtrlTemplate<XTeacherInfoPanel> {
public:
    explicit XTeacherInfoPanelCtrl(const VLUIVo& vo);
    ~XTeacherInfoPanelCtrl() override;

    // Button checks run so far (tests of the folding).
    int ButtonChecks() const { return m_ButtonChecks; }

protected:
    void created() override;
    void showed() override;
    void hided() override;

private:
    void Subscribe(bool on);
    void ReadRecord();
    void OnTeacherReward(const VLArgs& args);
    void OnTeacherUpgrade(const VLArgs& args);
    void OnMoney(const VLArgs& args);
    void CheckButtons();

    std::shared_ptr<XTeahcerInfoPanelVo> m_Vo;
    int m_ButtonChecks = 0;
};
