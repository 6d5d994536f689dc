// The research display over an office desk: an idle board, a running experiment (animated) and a
// finished present. Going from running to finished first plays the finishing animation (animator
// flag "DevComplete"), whose "complete" event, relayed by XAnimatorEvent, switches to the plain
// finished display. Component on the desk's research object; main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/userdata/XBookRDType.h"

namespace eng {
class Animator;
class AnimatorController;
class GameObject;
} // namespace eng
class XAnimatorEvent;

class XBookRDBehaviour : public eng::Component {
public:
    // "Dev" loops a bubbling pulse; "DevComplete" leads to "Complete", which ends with the
    // animation event SendEvent("complete").
    static std::shared_ptr<const eng::AnimatorController> DevController();

    void SetUp(eng::GameObject* idle, eng::GameObject* dev, eng::GameObject* end, eng::Animator* devAnimator,
               XAnimatorEvent* animatorEvent);
    void SetBookRDState(XBookRDType type);
    XBookRDType State() const { return m_State; }

    eng::GameObject* Idle() const { return m_BookRDIdle.Get(); }
    eng::GameObject* Dev() const { return m_BookRDDev.Get(); }
    eng::GameObject* End() const { return m_BookRDEnd.Get(); }
    eng::Animator* DevAnimator() const { return m_BookRDDevAnimator.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAnimatorEvent(const std::string& name);
    static void SetActive(const eng::Ref<eng::GameObject>& go, bool active);

    eng::Ref<eng::GameObject> m_BookRDIdle;
    eng::Ref<eng::GameObject> m_BookRDDev;
    eng::Ref<eng::GameObject> m_BookRDEnd;
    eng::Ref<eng::Animator> m_BookRDDevAnimator;
    eng::Ref<XAnimatorEvent> m_AnimatorEvent;
    XBookRDType m_State = XBookRDType::None;
    int m_ListenerId = 0;
};
