// Controller of the toast layer (screen 50014): once its view exists, every AlertPop game event
// (argument 0: the message) shows a toast for about two seconds in the lower middle of the screen,
// where no counter, banner or button is; a newer toast pushes the ones still showing up one row,
// so several stack instead of covering each other (beyond MAX_STACK the oldest fades at once).
// Registered by XUIDefine; lives for the program. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/alert/XAlertUI.h"

class VLArgs;

class XAlertUICtrl : public VLUICtrlTemplate<XAlertUI> {
public:
    // The newest toast sits this far below the middle of the screen (reference units): above the
    // dock and the renovation screen's back button, under the room's floor.
    static constexpr float START_Y = -200.0f;
    static constexpr float STACK_STEP = 76.0f;
    static constexpr int MAX_STACK = 3;
    static constexpr float APPEAR_SECONDS = 0.15f;
    static constexpr float SHOW_SECONDS = 2.0f; // from appearing to gone
    static constexpr float FADE_SECONDS = 0.35f;
    static constexpr float SHIFT_SECONDS = 0.15f;

    explicit XAlertUICtrl(const VLUIVo& vo);
    ~XAlertUICtrl() override;

    // Floats one toast; null while the view is not loaded.
    eng::GameObject* Pop(const std::string& message);
    // Takes every toast away at once (the screens tour, before its next picture).
    void Clear();

protected:
    void created() override;
    void destoryed() override;

private:
    struct Live {
        eng::Ref<eng::GameObject> toast;
        eng::Vec3 base; // local position of the newest row
        int row = 0;
        std::shared_ptr<eng::Tween> shift;
    };
    void OnAlertPop(const VLArgs& args);
    void PushUp();
    void Unsubscribe();

    std::vector<Live> m_Live;
};
