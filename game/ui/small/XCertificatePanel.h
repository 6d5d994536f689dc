// The view of the certificate shop (screen 50013): today's certificates for gold (price and
// count on the buy button) and for videos (count on the video button). Built by the template
// "ui/50013"; the controller owns its object. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

class XCertificatePanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50013";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    eng::Text* m_GoldTxt = nullptr;
    eng::Button* m_BuyBtn = nullptr;
    eng::Text* m_BuyTxt = nullptr;
    eng::Button* m_VideoBtn = nullptr;
    eng::Text* m_VideoTxt = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
