// The controller of the rewarded-video confirm (screen 50028). Its show argument is the callback
// to run on confirm (a shared std::function<void()>); confirm runs it and closes the panel,
// cancel (and the backdrop, and ✕) only close it. A show without a callback confirms nothing.
// Registered once by XUIDefine; main thread only.
#pragma once

#include <functional>
#include <memory>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/video/XRewardedVideoPanel.h"

class XRewardedVideoPanelCtrl : public VLUICtrlTemplate<XRewardedVideoPanel> {
public:
    using Callback = std::function<void()>;

    explicit XRewardedVideoPanelCtrl(const VLUIVo& vo);
    // Shows screen 50028 with the callback as its argument.
    static void Open(Callback onConfirm);

protected:
    void created() override;
    void showed() override;
    void hided() override { m_Callback.reset(); }

private:
    void ClickConfirm();

    std::shared_ptr<Callback> m_Callback;
};
