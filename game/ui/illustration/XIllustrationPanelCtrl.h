// The controller of the collection (50004): its three tab controllers (monsters, teachers,
// tokens), built with it and initialised with the view on first show, then kept current by the
// unlock events for the whole program; the chosen tab stays chosen between shows. Registered once
// by XUIDefine; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/illustration/XIllustrationBoxCtrl.h"
#include "game/ui/illustration/XIllustrationPanel.h"

class XIllustrationPanelCtrl : public VLUICtrlTemplate<XIllustrationPanel> {
public:
    explicit XIllustrationPanelCtrl(const VLUIVo& vo);

    const std::vector<std::unique_ptr<XIllustrationBoxCtrl>>& TabCtrl() const { return m_TabCtrl; }
    int32_t CurTab() const { return m_CurTabIndex; }

protected:
    void created() override;

private:
    void OnTab(int32_t index);

    std::vector<std::unique_ptr<XIllustrationBoxCtrl>> m_TabCtrl;
    XIllustrationBoxCtrl* m_CurTab = nullptr;
    int32_t m_CurTabIndex = -1;
};
