// The view of the card-draw screen (50012): a dark stage with the deck at the bottom (it carries
// the screen's animation, whose events deal the cards), one place for a single card and five for
// a five-card draw, the redraw-by-video and confirm buttons, and a full-screen touch layer that
// closes the screen once every card is turned. Built by the template "ui/50012"; the controller
// owns its object. Main thread only.
#pragma once

#include <array>
#include <string>

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class RectTransform;
} // namespace eng
class VLEventTriggerListener;
class XAnimatorEvent;

class XRecruitmentDrawCard : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50012";
    // Guide element ids of the redraw and confirm buttons.
    static constexpr int32_t GUIDE_REPEAT = 1201;
    static constexpr int32_t GUIDE_CONFIRM = 1202;
    static constexpr const char* CONTROLLER = "anim/RecruitmentDrawCard";
    static constexpr const char* STATE_A = "FileHolder1";
    static constexpr const char* STATE_B = "FileHolder2";
    static constexpr const char* REPEAT = "洗脸抽卡";
    static constexpr const char* CONFIRM = "确定";
    static constexpr const char* CLOSE_HINT = "点击任意处关闭";
    static constexpr int MULTI = 5;

    static void RegisterTemplate();

    void PlayAnimateA();
    void PlayAnimateB();
    void PlayAnimateEnd();

    const std::string& ItemTemplate() const { return m_ItemTemplate; }
    eng::Button* RepeatBtn() const { return m_RepeatBtn; }
    eng::Button* ConfirmBtn() const { return m_ConfirmBtn; }
    eng::Animator* Animator() const { return m_Animator; }
    XAnimatorEvent* AnimatorEvent() const { return m_AnimatorEvent; }
    eng::RectTransform* StartRTF() const { return m_StartRTF; }
    eng::RectTransform* SingleRTF() const { return m_SingleRTF; }
    const std::array<eng::RectTransform*, MULTI>& MultiRTF() const { return m_MultiRTF; }
    VLEventTriggerListener* TouchLayer() const { return m_TouchLayer; }
    // Where the cards are put: below the buttons and the touch layer.
    eng::GameObject* CardRoot() const { return m_CardRoot; }

private:
    static eng::GameObject* Build(eng::GameObject* parent);

    std::string m_ItemTemplate;
    eng::Button* m_RepeatBtn = nullptr;
    eng::Button* m_ConfirmBtn = nullptr;
    eng::Animator* m_Animator = nullptr;
    XAnimatorEvent* m_AnimatorEvent = nullptr;
    eng::RectTransform* m_StartRTF = nullptr;
    eng::RectTransform* m_SingleRTF = nullptr;
    std::array<eng::RectTransform*, MULTI> m_MultiRTF{};
    VLEventTriggerListener* m_TouchLayer = nullptr;
    eng::GameObject* m_CardRoot = nullptr;
};
