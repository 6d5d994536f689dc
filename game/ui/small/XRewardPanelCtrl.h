// The controller of the reward panel (screen 50029): while shown, a one-second timer recomputes
// the additional gold (time since the last claim, at most eight hours); a claim flies the gold
// to the HUD and asks the rules to pay it, doubled after a watched video. Registered once by
// XUIDefine; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XRewardPanel.h"

class VLBasicSchedule;

class XRewardPanelCtrl : public VLUICtrlTemplate<XRewardPanel> {
public:
    static constexpr const char* ADS_NAME = "额外收益";
    static constexpr const char* FLY_SPRITE = "WElement-jb";

    explicit XRewardPanelCtrl(const VLUIVo& vo);
    ~XRewardPanelCtrl() override;

    int64_t Gold() const { return m_Gold; }

protected:
    void created() override;
    void showed() override;
    void hided() override;

private:
    void Tick(float dt);
    void Claim(bool doubled);

    std::shared_ptr<VLBasicSchedule> m_Schedule;
    int64_t m_Gold = 0;
};
