// The view of the material list (screen 50008): the player's materials in a recycling list.
// Built by the template "ui/50008"; the controller owns its object and feeds the list. Main
// thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class LoopScrollRect;
class Text;
} // namespace eng

class XMaterialPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50008";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    eng::LoopScrollRect* m_ScrollView = nullptr;
    eng::Text* m_EmptyTxt = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
