// The view of the start-up failure panel (screen 50030), shown when the player data cannot be
// brought up (a save the disk will not read, a save folder in use or not writable): a backdrop
// that keeps taps off the game, the reason with the folder and file it concerns, and the buttons
// "重试" and "退出". Built by the template "ui/50030"; the controller owns its object.
// Main thread only.
#pragma once

#include <string>

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

class XStartFailPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50030";
    static constexpr const char* TITLE = "启动失败";
    static constexpr const char* RETRY = "重试";
    static constexpr const char* QUIT = "退出";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    eng::Button* RetryBtn() const { return m_RetryBtn; }
    eng::Button* QuitBtn() const { return m_QuitBtn; }
    void SetMessage(const std::string& text);
    const std::string& Message() const;

    void Show() override;

private:
    eng::Button* m_RetryBtn = nullptr;
    eng::Button* m_QuitBtn = nullptr;
    eng::Text* m_Message = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
