// The view of the help panel (screen 50024): one help text in a scroll view. Built by the
// template "ui/50024"; the controller owns its object. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class ScrollRect;
class Text;
} // namespace eng

class XHelperPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50024";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    // Puts the text in, sizes the scroll content to it and scrolls to the top.
    void SetText(const std::string& text);

    eng::ScrollRect* m_ScrollView = nullptr;
    eng::Text* m_DescriptionText = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
