// The component of a coin template (small, middle, big): the coin's sprite, tap target and flight,
// and its jump out of the desk along two easing curves. The template is inactive; the coin shows
// when its jump starts and accepts taps once it has landed. Main thread only.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace eng {
class SpriteRenderer;
}
class XObjectTouchHandle;
class XObjectTweenFly;

class XFurnitureGoldBehaviour : public eng::Component {
public:
    // Set by the template builder.
    void SetUp(eng::SpriteRenderer* renderer, XObjectTouchHandle* touch, XObjectTweenFly* tweenFly);
    void SetTweenTime(float seconds) { m_TweenTime = seconds; }
    void SetAnimationCurves(eng::AnimationCurve x, eng::AnimationCurve y);

    // Puts the coin at start and jumps it to end after delay seconds: sorting layer "Room", order
    // 1 and active while jumping; order 0 and tappable once landed.
    void SpawnTween(eng::Vec3 start, eng::Vec3 end, float delay);
    // Stops the jump where it is (the coin is about to fly).
    void KillJump();

    eng::SpriteRenderer* Renderer() const { return m_Renderer; }
    XObjectTouchHandle* Touch() const { return m_Touch; }
    XObjectTweenFly* TweenFly() const { return m_TweenFly; }
    float TweenTime() const { return m_TweenTime; }
    bool IsJumping() const { return m_JumpTween != nullptr; }

protected:
    void OnDestroy() override;

private:
    eng::SpriteRenderer* m_Renderer = nullptr;
    XObjectTouchHandle* m_Touch = nullptr;
    XObjectTweenFly* m_TweenFly = nullptr;
    float m_TweenTime = 1.0f;
    eng::AnimationCurve m_AnimationCurveY;
    eng::AnimationCurve m_AnimationCurveX;
    eng::SequencePtr m_JumpTween;
};
