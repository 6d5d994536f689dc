// The view of the education panel (screen 50022): a video grants the elite-education boost.
// Built by the template "ui/50022"; the controller owns its object. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng

class XEducationPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50022";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    eng::Button* m_ConfirmBtn = nullptr;
    eng::Button* m_CancelBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
