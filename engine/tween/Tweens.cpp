/*
 * Wraps a transform or a caller's getter and setter in small lambdas and hands them to a tween,
 * which Make creates through the manager and ties to its target. The transform lambdas hold raw
 * pointers, so that target is what stops them: the manager checks it before each advance. Setters
 * that change one component read the whole value, replace that component and write it back. Value
 * tweens read their start when they begin playing, not when they are made, unless a start is
 * given.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"

namespace eng {

namespace {

// The tween is already listed when its target is set. That is in time, because nothing advances it
// before a later manager update. With a null target, the caller has to keep captured objects alive
// or kill the tween.
template <typename T, typename... A> std::shared_ptr<T> Make(const Object* target, A&&... args) {
    auto t = TweenManager::Create<T>(std::forward<A>(args)...);
    if (target) t->SetTarget(target);
    return t;
}

using FloatGet = std::function<float()>;
using FloatSet = std::function<void(const float&)>;

// Backs the six single-axis moves. Axis 0 is x, 1 is y and anything else z; local picks which
// position is read and written.
std::shared_ptr<FloatTween> Axis(Transform* t, bool local, int axis, float end, float duration) {
    FloatGet get = [t, local, axis] {
        Vec3 p = local ? t->GetLocalPosition() : t->GetPosition();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    FloatSet set = [t, local, axis](const float& v) {
        // Read afresh at every step: with MoveX and MoveY on one transform, each keeps what the
        // other has written. A position saved at the start would undo the other's steps.
        Vec3 p = local ? t->GetLocalPosition() : t->GetPosition();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (local) {
            t->SetLocalPosition(p);
        } else {
            t->SetPosition(p);
        }
    };
    return Make<FloatTween>(t, std::move(get), std::move(set), end, duration);
}

} // namespace

std::shared_ptr<Vec3Tween> Tweens::Move(Transform* t, Vec3 end, float duration) {
    return Make<Vec3Tween>(
        t, [t] { return t->GetPosition(); }, [t](const Vec3& v) { t->SetPosition(v); }, end, duration);
}
std::shared_ptr<FloatTween> Tweens::MoveX(Transform* t, float end, float duration) {
    return Axis(t, false, 0, end, duration);
}
std::shared_ptr<FloatTween> Tweens::MoveY(Transform* t, float end, float duration) {
    return Axis(t, false, 1, end, duration);
}
std::shared_ptr<FloatTween> Tweens::MoveZ(Transform* t, float end, float duration) {
    return Axis(t, false, 2, end, duration);
}

std::shared_ptr<Vec3Tween> Tweens::LocalMove(Transform* t, Vec3 end, float duration) {
    return Make<Vec3Tween>(
        t, [t] { return t->GetLocalPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); }, end, duration);
}
std::shared_ptr<FloatTween> Tweens::LocalMoveX(Transform* t, float end, float duration) {
    return Axis(t, true, 0, end, duration);
}
std::shared_ptr<FloatTween> Tweens::LocalMoveY(Transform* t, float end, float duration) {
    return Axis(t, true, 1, end, duration);
}
std::shared_ptr<FloatTween> Tweens::LocalMoveZ(Transform* t, float end, float duration) {
    return Axis(t, true, 2, end, duration);
}

std::shared_ptr<Vec3Tween> Tweens::Scale(Transform* t, Vec3 end, float duration) {
    return Make<Vec3Tween>(
        t, [t] { return t->GetLocalScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, end, duration);
}
// Each component still runs from its own start: from (1, 2, 1) to 3, the halfway value is (2, 2.5,
// 2).
std::shared_ptr<Vec3Tween> Tweens::Scale(Transform* t, float end, float duration) {
    return Scale(t, Vec3{end, end, end}, duration);
}
std::shared_ptr<FloatTween> Tweens::ScaleX(Transform* t, float end, float duration) {
    return Make<FloatTween>(
        t, [t] { return t->GetLocalScale().x; },
        [t](const float& v) {
            Vec3 s = t->GetLocalScale();
            s.x = v;
            t->SetLocalScale(s);
        },
        end, duration);
}
std::shared_ptr<FloatTween> Tweens::ScaleY(Transform* t, float end, float duration) {
    return Make<FloatTween>(
        t, [t] { return t->GetLocalScale().y; },
        [t](const float& v) {
            Vec3 s = t->GetLocalScale();
            s.y = v;
            t->SetLocalScale(s);
        },
        end, duration);
}
// Degrees are blended as plain numbers, with no turn to the shorter side: from 350 to 10, halfway
// is 180.
std::shared_ptr<FloatTween> Tweens::LocalRotate(Transform* t, float endDegrees, float duration) {
    return Make<FloatTween>(
        t, [t] { return t->GetLocalRotation(); }, [t](const float& v) { t->SetLocalRotation(v); }, endDegrees,
        duration);
}

std::shared_ptr<JumpTween> Tweens::Jump(Transform* t, Vec3 end, float power, int numJumps, float duration) {
    // The first t is the target for Make, the second goes to the JumpTween constructor, and false
    // asks for world space.
    return Make<JumpTween>(t, t, false, end, power, numJumps, duration);
}
std::shared_ptr<JumpTween> Tweens::LocalJump(Transform* t, Vec3 end, float power, int numJumps, float duration) {
    return Make<JumpTween>(t, t, true, end, power, numJumps, duration);
}

std::shared_ptr<FloatTween> Tweens::Float(std::function<float()> getter, std::function<void(const float&)> setter,
                                          float end, float duration, const Object* target) {
    return Make<FloatTween>(target, std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<FloatTween> Tweens::Float(float start, float end, float duration,
                                          std::function<void(const float&)> setter, const Object* target) {
    // The null getter is never called: ChangeStartValue marks the start as known, so Startup skips
    // reading it.
    auto t = Make<FloatTween>(target, nullptr, std::move(setter), end, duration);
    t->ChangeStartValue(start);
    return t;
}

std::shared_ptr<ColorTween> Tweens::ToColor(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                            Color end, float duration, const Object* target) {
    return Make<ColorTween>(target, std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<FloatTween> Tweens::Fade(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                         float endAlpha, float duration, const Object* target) {
    // getter is copied into both lambdas, as the setter needs it too at every step. The wrappers
    // hide an empty function from ValueTween's own checks, so both arguments must be callable.
    auto get = [getter] { return getter().a; };
    auto set = [getter, setter](const float& a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return Make<FloatTween>(target, std::move(get), std::move(set), endAlpha, duration);
}

std::shared_ptr<TypewriterTween> Tweens::Text(std::function<void(const std::string&)> setter, std::string text,
                                              float duration, const Object* target) {
    return Make<TypewriterTween>(target, std::move(setter), std::move(text), duration);
}

SequencePtr Tweens::NewSequence(const Object* target) { return Make<Sequence>(target); }

} // namespace eng
