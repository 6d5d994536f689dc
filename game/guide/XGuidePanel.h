// The view of the tutorial's dialog screen (UI 50020): the guide character's portrait and name
// over a dialog box low on the screen, the typed-out text, a bobbing "continue" arrow once the
// text is complete, and a full-screen background that takes the taps. The room stays visible
// under a light shade. Built by the template "ui/50020"; the controller owns its object. Main
// thread only.
#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

class XGuidePanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50020";
    static constexpr const char* GUIDE_NAME = "教导主任";
    static constexpr const char* GUIDE_FACE = "🧙";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    float Speed() const { return m_Speed; }
    eng::Text* ContentTxt() const { return m_ContentTxt; }
    eng::GameObject* Arrow() const { return m_Arrow; }
    // World position of the gold icon in the dialog box, where the welcome gold flies from.
    eng::Vec3 GoldPosition() const;
    eng::GameObject* GoldObject() const { return m_GoldPosition; }
    eng::Button* Background() const { return m_Background; }
    eng::GameObject* Box() const { return m_Box; }

    void ShowArrow(bool on);
    void Show() override;
    void Hide() override;

protected:
    void OnViewDestroy() override;

private:
    float m_Speed = 0.1f;
    eng::Text* m_ContentTxt = nullptr;
    eng::GameObject* m_Arrow = nullptr;
    eng::GameObject* m_GoldPosition = nullptr;
    eng::Button* m_Background = nullptr;
    eng::GameObject* m_Box = nullptr;
    eng::TweenPtr m_ArrowBob;
};
