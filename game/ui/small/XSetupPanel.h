// The view of the settings panel (screen 50010): the sound switch (one of two buttons shows at a
// time), the fullscreen switch, the data folder's path and the version. Built by the template
// "ui/50010"; the controller owns its object. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

class XSetupPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50010";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    eng::Button* m_OpenSoundBtn = nullptr;
    eng::Button* m_CloseSoundBtn = nullptr;
    eng::Text* m_VersionTxt = nullptr;
    eng::Button* m_FullscreenBtn = nullptr;
    eng::Text* m_FullscreenTxt = nullptr;
    eng::Text* m_DataDirTxt = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
