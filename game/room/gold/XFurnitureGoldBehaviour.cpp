/*
 * Runs the coin's jump as one sequence: after the delay the coin is shown, x and y move together
 * on their own curves, and completion lowers the sorting order and opens the coin to taps.
 * m_JumpTween is set while a jump waits or runs; a new jump, a flight or destruction kills it
 * through KillJump.
 */
#include "game/room/gold/XFurnitureGoldBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/room/XObjectTouchHandle.h"
#include "game/userdata/rule/XDefine.h"

void XFurnitureGoldBehaviour::SetUp(eng::SpriteRenderer* renderer, XObjectTouchHandle* touch,
                                    XObjectTweenFly* tweenFly) {
    m_Renderer = renderer;
    m_Touch = touch;
    m_TweenFly = tweenFly;
}

void XFurnitureGoldBehaviour::SetAnimationCurves(eng::AnimationCurve x, eng::AnimationCurve y) {
    m_AnimationCurveX = std::move(x);
    m_AnimationCurveY = std::move(y);
}

void XFurnitureGoldBehaviour::SpawnTween(eng::Vec3 start, eng::Vec3 end, float delay) {
    KillJump();
    eng::Transform* tf = GetTransform();
    tf->SetPosition(start);
    eng::GameObject* go = GetGameObject();
    m_JumpTween = eng::Tweens::NewSequence(go);
    m_JumpTween->InsertCallback(delay, [this, go] {
        if (m_Renderer) {
            m_Renderer->SetSortingLayerName(XDefine::GoldSortingLayer);
            // Order 1 draws a jumping coin above landed ones on the same layer, which have order
            // 0.
            m_Renderer->SetSortingOrder(1);
        }
        go->SetActive(true);
    });
    auto y = eng::Tweens::MoveY(tf, end.y, m_TweenTime);
    // The curve maps time to the share of the way to end.y, and may leave 0 to 1: with end one
    // unit below start, a value of -0.9 puts the coin 0.9 above start. An empty curve leaves the
    // tween's own ease.
    if (!m_AnimationCurveY.Empty()) y->SetEase(m_AnimationCurveY);
    auto x = eng::Tweens::MoveX(tf, end.x, m_TweenTime);
    if (!m_AnimationCurveX.Empty()) x->SetEase(m_AnimationCurveX);
    m_JumpTween->Insert(delay, y);
    m_JumpTween->Insert(delay, x);
    m_JumpTween->OnComplete([this] {
        if (m_Renderer) m_Renderer->SetSortingOrder(0);
        if (m_Touch) m_Touch->SetRaycastTarget(true);
        m_JumpTween.reset();
    });
    m_JumpTween->Play();
}

void XFurnitureGoldBehaviour::KillJump() {
    if (!m_JumpTween) return;
    // Reset first: the kill must not come back here through a callback.
    eng::SequencePtr jump = std::move(m_JumpTween);
    m_JumpTween.reset();
    jump->Kill();
}

void XFurnitureGoldBehaviour::OnDestroy() { KillJump(); }
