/*
 * Flying means taking a fresh curve from the object's current position to the target's XY and
 * letting a 0-to-1 float tween put the transform on that curve each step; the overload with a
 * start only places the object before handing over.
 */
#include "game/room/gold/XObjectTweenFly.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/room/gold/XGoldTrackUtil.h"
#include "game/userdata/rule/XDefine.h"

void XObjectTweenFly::FlyTween(eng::Vec3 start, eng::Vec3 end, std::function<void()> onComplete) {
    GetTransform()->SetPosition(start);
    FlyTween(end, std::move(onComplete));
}

void XObjectTweenFly::FlyTween(eng::Vec3 end, std::function<void()> onComplete) {
    if (m_Renderer) m_Renderer->SetSortingLayerName(XDefine::FlySortingLayer);
    const eng::Vec3 from = GetTransform()->GetPosition();
    XGoldTrackUtil::CalculateCubicBezierCurve(from.XY(), end.XY(), m_CubicBezier);
    // A flight still running would go on writing the same position, so it is killed before its
    // replacement exists.
    if (m_Tween) m_Tween->Kill();
    eng::Transform* tf = GetTransform();
    // The tween holds the transform through its target check: it is killed before tf dies.
    m_Tween = eng::Tweens::Float(
        0.0f, 1.0f, FLY_TIME, [this, tf](const float& t) { tf->SetPosition(m_CubicBezier.GetPoint(t)); },
        GetGameObject());
    if (onComplete) m_Tween->OnComplete(std::move(onComplete));
    m_Tween->Restart();
}

void XObjectTweenFly::OnDestroy() {
    // The setter captures this and a raw transform, so it must not run past this point.
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
}
