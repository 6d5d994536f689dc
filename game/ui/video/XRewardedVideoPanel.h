// The view of the rewarded-video confirm (screen 50028): a small house panel asking whether to
// watch a video, with 取消 (left) and the purple ▶ 观看 (right). Built by "ui/50028"; the
// controller owns its object. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"
#include "game/ui/main/XUIStylePanel.h"

class XRewardedVideoPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50028";
    static constexpr const char* TITLE = "观看视频";
    static constexpr const char* MESSAGE = "看完一段视频即可补齐差价";
    static constexpr const char* CONFIRM = "观看";
    static constexpr const char* CANCEL = "取消";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    eng::Button* ConfirmBtn() const { return m_ConfirmBtn.button; }
    eng::Button* CancelBtn() const { return m_CancelBtn.button; }

    void Show() override;

private:
    XUIStylePanel::Frame m_Frame;
    XUIStylePanel::ActionButton m_ConfirmBtn;
    XUIStylePanel::ActionButton m_CancelBtn;
};
