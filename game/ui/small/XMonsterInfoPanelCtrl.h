// The controller of the monster info (screen 50005): works out the show argument's texts (gold
// with 5 % per owned token, liked textbook, talent) and fills the view, with "????" and a
// silhouette for a monster the player has not met. Registered once by XUIDefine; main thread.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XMonsterInfoPanel.h"

class XMonsterInfoPanelVo;

class XMonsterInfoPanelCtrl : public VLUICtrlTemplate<XMonsterInfoPanel> {
public:
    static constexpr int32_t MONSTER_ATLAS = 30002;
    static constexpr const char* UNKNOWN = "????";
    static constexpr const char* NONE = "无";

    explicit XMonsterInfoPanelCtrl(const VLUIVo& vo);

    // Gold, like and talent of the argument, from its monster row and owned tokens.
    static void Compute(XMonsterInfoPanelVo& vo);

protected:
    void showed() override;

private:
    void Fill(const XMonsterInfoPanelVo& vo);
};
