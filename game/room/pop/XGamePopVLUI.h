// A pop-up that shows a screen and finishes when that screen is no longer shown, watched once per
// frame from the scheduler. A screen whose controller is not registered cannot be shown, so the
// pop-up then finishes at once instead of holding up the queue. Main thread only.
#pragma once

#include "game/room/pop/XGamePopBase.h"

class VLUIBaseCtrl;

class XGamePopVLUI : public XGamePopBase {
public:
    ~XGamePopVLUI() override;
    void Pop() override;
    VLUIBaseCtrl* UICtrl() const { return m_UICtrl; }

protected:
    // Takes the controller of a ui id (null when none is registered) and shows the screen.
    void ShowUI(int uiID);
    VLUIBaseCtrl* m_UICtrl = nullptr;

private:
    void Tick(float dlt);
};
