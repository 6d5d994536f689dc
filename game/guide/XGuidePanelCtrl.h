// The controller of the tutorial's dialog screen (UI 50020): shown with a guide row, or sent a
// new row through GuideDialog_Txt while open; types the row's text out at Speed seconds per
// character, then shows the arrow and either advances the row's group at once (an auto row) or
// waits for a tap on the background. A tap while the text is still typing does nothing.
// Registered by XGuideFactroy for the whole program; main thread only.
#pragma once

#include "engine/tween/TypewriterTween.h"
#include "framework/ui/VLUICtrlTemplate.h"
#include "game/guide/XGuidePanel.h"

class XGuideVo;

class XGuidePanelCtrl : public VLUICtrlTemplate<XGuidePanel> {
public:
    explicit XGuidePanelCtrl(const VLUIVo& vo);
    ~XGuidePanelCtrl() override;

    eng::Vec3 GoldPosition() const;
    const XGuideVo* GuideVo() const { return m_GuideVo; }
    // Whether a background tap advances now (the text is complete and the row is not auto).
    bool IsClick() const { return m_IsClick; }
    // Whether the text is still being typed.
    bool IsTyping() const;

protected:
    void created() override;
    void destoryed() override;
    void showed() override;

private:
    void OnDialogTxt(const VLArgs& args);
    void showRow(const XGuideVo* row);
    void typed();
    void clickBackground();

    const XGuideVo* m_GuideVo = nullptr;
    bool m_IsClick = false;
    bool m_Listening = false;
    int m_BackgroundListener = 0;
    std::shared_ptr<eng::TypewriterTween> m_Typing;
};
