// The open book beside a seated monster: a looping page-turning animation whose animator float
// "Speed" scales its pace. Each tap on the monster (FastBook) runs it ten times faster until one
// second after the last tap, through a paused one-second scheduler timer. Component on the
// desk's book object (with its animator); main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AnimatorController;
} // namespace eng
class VLBasicSchedule;

class XRoomBookBehaviour : public eng::Component {
public:
    static constexpr float FAST_SPEED = 10.0f;
    static constexpr float FAST_TIME = 1.0f;

    // The book's controller: one looping state "Read" scaled by the float parameter "Speed".
    static std::shared_ptr<const eng::AnimatorController> BookController();

    void SetAnimator(eng::Animator* animator);
    eng::Animator* Animator() const { return m_Animator.Get(); }
    void FastBook();
    float Speed() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void EnsureTimer();
    void OnTimer(float dlt);

    eng::Ref<eng::Animator> m_Animator;
    std::shared_ptr<VLBasicSchedule> m_BasicSchedule;
};
