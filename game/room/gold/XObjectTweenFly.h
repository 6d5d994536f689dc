// Flies a sprite along a random cubic Bezier curve to a point in one second, on the sorting layer
// above the room, then runs the caller's completion action. Component of coins and reward icons;
// the tween dies with the object. Main thread only.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "game/room/gold/CubicBezierCurve.h"

namespace eng {
class SpriteRenderer;
}

class XObjectTweenFly : public eng::Component {
public:
    static constexpr float FLY_TIME = 1.0f;

    void SetRenderer(eng::SpriteRenderer* renderer) { m_Renderer = renderer; }
    eng::SpriteRenderer* Renderer() const { return m_Renderer; }

    // Moves the sprite to start first.
    void FlyTween(eng::Vec3 start, eng::Vec3 end, std::function<void()> onComplete);
    void FlyTween(eng::Vec3 end, std::function<void()> onComplete);

    bool IsFlying() const { return m_Tween && m_Tween->IsActive() && !m_Tween->IsComplete(); }
    const CubicBezierCurve& Curve() const { return m_CubicBezier; }

protected:
    void OnDestroy() override;

private:
    eng::SpriteRenderer* m_Renderer = nullptr;
    CubicBezierCurve m_CubicBezier;
    eng::TweenPtr m_Tween;
};
