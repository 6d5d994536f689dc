// The view of the token info (screen 50007): a token's name, picture, description and where it
// comes from, or "????" for one the player has not won. Built by the template "ui/50007"; the
// controller owns its object. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

class XTokenInfoPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50007";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    eng::Text* m_NameText = nullptr;
    eng::Image* m_Img = nullptr;
    eng::Text* m_DescriptionText = nullptr;
    eng::Text* m_OwnText = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
