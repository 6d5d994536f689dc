// The controller of the token pop-up (screen 50019): listens from program start for each newly
// won token (TokenPopPanelData carries the saved token record; its row is looked up in the token
// table) and queues it; every show takes the oldest one. Registered once by XUIDefine; main
// thread only.
#pragma once

#include <deque>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XTokenPopPanel.h"

class XTokenVo;

class XTokenPopPanelCtrl : public VLUICtrlTemplate<XTokenPopPanel> {
public:
    static constexpr int32_t TOKEN_ATLAS = 30003;

    explicit XTokenPopPanelCtrl(const VLUIVo& vo);
    ~XTokenPopPanelCtrl() override;

    size_t Queued() const { return m_Datas.size(); }

protected:
    void showed() override;

private:
    void OnData(const VLArgs& args);

    std::deque<const XTokenVo*> m_Datas;
};
