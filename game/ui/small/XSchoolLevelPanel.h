// The view of the school level list (screen 50027): one row per school level above the first,
// in a scroll view. Built by the template "ui/50027"; the controller owns its object and makes
// the rows. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class ScrollRect;
} // namespace eng

class XSchoolLevelPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50027";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    eng::ScrollRect* m_ScrollView = nullptr;
    eng::GameObject* m_Content = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
