// The view of the token pop-up (screen 50019): one newly won token, its name, picture and
// description. Built by the template "ui/50019"; the controller owns its object. Main thread.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

class XTokenPopPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50019";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    eng::Text* m_NameTxt = nullptr;
    eng::Image* m_Img = nullptr;
    eng::Text* m_DisTxt = nullptr;
    eng::Button* m_ConfirmBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
