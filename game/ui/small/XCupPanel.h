// The view of the cup celebration (screen 50026): the background darkens, the new level's cup
// grows in, then the box with the close control shows. Closing is refused until then
// (m_Ban set). Built by the template "ui/50026"; the controller owns its object. Main thread.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng
class XSchoolLevelVo;

class XCupPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50026";
    static constexpr float FADE_TIME = 1.5f;
    static constexpr float GROW_TIME = 0.5f;

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    void Show() override;
    void Play(const XSchoolLevelVo& level);
    void CloseView() override;
    bool Ban() const { return m_Ban; }

    eng::Image* m_BG = nullptr;
    eng::GameObject* m_Box = nullptr;
    eng::Image* m_Cup = nullptr;
    eng::Text* m_LevelTxt = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::Button* m_BGBtn = nullptr;

private:
    bool m_Ban = false;
};
