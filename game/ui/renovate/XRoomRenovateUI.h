// The view of the renovation screen (screen 50002): a "装修模式" banner under the counters, a
// hint, and the big back button that ends renovation. Its root draws nothing, so taps on the
// furniture reach the room. Built by the template "ui/50002"; the controller owns its object.
// Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng

class XRoomRenovateUI : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50002";
    static constexpr const char* TITLE = "装修模式";
    static constexpr const char* HINT = "点击家具，购买或更换款式";
    static constexpr const char* BACK = "返回";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    eng::Button* BackBtn() const { return m_BackBtn; }

    void Show() override;

private:
    eng::Button* m_BackBtn = nullptr;
    eng::GameObject* m_Banner = nullptr;
};
