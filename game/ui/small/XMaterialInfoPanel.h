// The view of the material info (screen 50009): a material's name, icon and description. Built
// by the template "ui/50009"; the controller owns its object. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

class XMaterialInfoPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50009";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    eng::Text* m_NameText = nullptr;
    eng::Image* m_Img = nullptr;
    eng::Text* m_DescriptionText = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
