// Base component of every screen's view, on the root of the object built from the screen's
// template. It refers back to its controller (which owns the object) and tells it when the
// object is destroyed by anyone else, such as a scene change. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "framework/ui/VLUIVo.h"

class VLUIBaseCtrl;

class VLUIBaseView : public eng::Component {
public:
    void Init(VLUIBaseCtrl* ctrl, const VLUIVo& vo);
    // First show of a fresh object (it has no parent yet): hands it to the canvas through
    // "VLUIAddCanvas". Later shows only activate it.
    virtual void Show();
    virtual void Hide();
    // What the template's close button is bound to: asks for this screen to be hidden.
    virtual void CloseView();
    // The controller forgets the view before it destroys the object, so that no call comes back.
    void CtrlDestroy() { m_ctrl = nullptr; }

    int32_t UIID() const { return m_uiID; }
    VLUIBaseCtrl* Ctrl() const { return m_ctrl; }

protected:
    void OnDestroy() final;
    // Runs when the view's object is destroyed, after the controller has been told.
    virtual void OnViewDestroy() {}

    int32_t m_uiID = 0;
    VLUIBaseCtrl* m_ctrl = nullptr;

private:
    bool m_HiddenOnce = false;
};
