// The controller of the offline result (screen 50018): listens from program start for the
// tokens won while away (OfflineIncomePanelData, saved token records looked up as token rows),
// adds one entry per token on the next show, and shows the start-up settlement's summary.
// Registered once by XUIDefine; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XOfflineIncomePanel.h"
#include "game/userdata/rule/XOfflineSummary.h"

class XTokenVo;

class XOfflineIncomePanelCtrl : public VLUICtrlTemplate<XOfflineIncomePanel> {
public:
    static constexpr int32_t TOKEN_ATLAS = 30003;

    explicit XOfflineIncomePanelCtrl(const VLUIVo& vo);
    ~XOfflineIncomePanelCtrl() override;

    const std::vector<const XTokenVo*>& Datas() const { return m_Datas; }
    // The settlement summary the panel shows, once a start-up has handed one over.
    const std::optional<XOfflineSummary>& Summary() const { return m_Summary; }

protected:
    void showed() override;

private:
    void OnData(const VLArgs& args);

    std::vector<const XTokenVo*> m_Datas;
    std::optional<XOfflineSummary> m_Summary;
};
