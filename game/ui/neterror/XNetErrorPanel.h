// The view of the network-error panel (screen 50023): a dark backdrop that keeps taps off the
// game, a panel saying the time service could not be reached, and the confirm button "重试".
// There is no close control: the game cannot start without the time. Built by the template
// "ui/50023"; the controller owns its object. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng

class XNetErrorPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50023";
    static constexpr const char* TITLE = "网络异常";
    static constexpr const char* MESSAGE = "网络连接失败，请检查网络后重试";
    static constexpr const char* CONFIRM = "重试";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    eng::Button* ConfirmBtn() const { return m_ConfirmBtn; }

    void Show() override;

private:
    eng::Button* m_ConfirmBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
