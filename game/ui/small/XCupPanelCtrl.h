// The controller of the cup celebration (screen 50026): listens to CB_SchoolLevel from program
// start (its constructor subscribes), asks for the screen on every level change and plays the
// celebration of the player's new level on each show. Registered once by XUIDefine; main thread.
#pragma once

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XCupPanel.h"

class XCupPanelCtrl : public VLUICtrlTemplate<XCupPanel> {
public:
    explicit XCupPanelCtrl(const VLUIVo& vo);
    ~XCupPanelCtrl() override;

protected:
    void showed() override;

private:
    void OnSchoolLevel(const VLArgs& args);
};
