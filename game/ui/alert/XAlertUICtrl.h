// Controller of the toast layer (screen 50014): once its view exists, every AlertPop game event
// (argument 0: the message) floats a toast that rises 100 units over 1 s, fades out from 0.7 s
// and is then destroyed; several toasts run side by side. Registered by XUIDefine; lives for the
// program. Main thread only.
#pragma once

#include <string>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/alert/XAlertUI.h"

class VLArgs;

class XAlertUICtrl : public VLUICtrlTemplate<XAlertUI> {
public:
    // Toasts start this far above the middle of the screen (4 world units at 100 units each).
    static constexpr float START_Y = 400.0f;
    static constexpr float RISE = 100.0f;
    static constexpr float MOVE_SECONDS = 1.0f;
    static constexpr float FADE_AT = 0.7f;
    static constexpr float FADE_SECONDS = 0.3f;

    explicit XAlertUICtrl(const VLUIVo& vo);
    ~XAlertUICtrl() override;

    // Floats one toast; null while the view is not loaded.
    eng::GameObject* Pop(const std::string& message);

protected:
    void created() override;
    void destoryed() override;

private:
    void OnAlertPop(const VLArgs& args);
    void Unsubscribe();
};
