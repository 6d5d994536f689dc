// The controller of the mask screen (UI 50021): shown by guide steps with a mask request
// (XGuideMaskPaneVo); puts the highlight, the tip and the tap modes in place and runs the
// request's action on a tap, hiding the screen afterwards when the request says so. While shown,
// a highlight that stands for a UI element follows it. Registered by XGuideFactroy; main thread.
#pragma once

#include <memory>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/guide/XGuideMaskPanel.h"

struct XGuideMaskPaneVo;

class XGuideMaskPanelCtrl : public VLUICtrlTemplate<XGuideMaskPanel> {
public:
    explicit XGuideMaskPanelCtrl(const VLUIVo& vo);
    ~XGuideMaskPanelCtrl() override;
    // The request shown now (none when hidden or shown without one).
    const std::shared_ptr<XGuideMaskPaneVo>& Request() const { return m_Request; }
    // The canvas rectangle of an element (what a request that follows it highlights).
    static eng::Rect ElementCanvasRect(const eng::GameObject* element);
    // The world point under an element's centre, for requests built from UI elements.
    static eng::Vec2 ElementWorldPos(const eng::GameObject* element);

protected:
    void showed() override;
    void hided() override;
    void destoryed() override;

private:
    void onClick();
    void follow(float dlt);

    std::shared_ptr<XGuideMaskPaneVo> m_Request;
    eng::Rect m_LastFollow;
};
