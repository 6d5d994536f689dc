// Shortcuts that make the common tweens and list them with the manager: moves per axis (world or
// local), scale, rotation, jumps, values through getter and setter (floats, colours, alpha),
// typewriter text, sequences. Tweens of a transform die with it; for getter/setter tweens pass the
// object that owns the value as target so they die with it too. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TypewriterTween.h"
#include "engine/tween/ValueTween.h"

namespace eng {

class Transform;

class Tweens {
public:
    static std::shared_ptr<Vec3Tween> Move(Transform* t, Vec3 end, float duration);
    static std::shared_ptr<FloatTween> MoveX(Transform* t, float end, float duration);
    static std::shared_ptr<FloatTween> MoveY(Transform* t, float end, float duration);
    static std::shared_ptr<FloatTween> MoveZ(Transform* t, float end, float duration);
    static std::shared_ptr<Vec3Tween> LocalMove(Transform* t, Vec3 end, float duration);
    static std::shared_ptr<FloatTween> LocalMoveX(Transform* t, float end, float duration);
    static std::shared_ptr<FloatTween> LocalMoveY(Transform* t, float end, float duration);
    static std::shared_ptr<FloatTween> LocalMoveZ(Transform* t, float end, float duration);
    static std::shared_ptr<Vec3Tween> Scale(Transform* t, Vec3 end, float duration);
    static std::shared_ptr<Vec3Tween> Scale(Transform* t, float end, float duration);
    static std::shared_ptr<FloatTween> ScaleX(Transform* t, float end, float duration);
    static std::shared_ptr<FloatTween> ScaleY(Transform* t, float end, float duration);
    static std::shared_ptr<FloatTween> LocalRotate(Transform* t, float endDegrees, float duration);
    static std::shared_ptr<JumpTween> Jump(Transform* t, Vec3 end, float power, int numJumps, float duration);
    static std::shared_ptr<JumpTween> LocalJump(Transform* t, Vec3 end, float power, int numJumps, float duration);

    static std::shared_ptr<FloatTween> Float(std::function<float()> getter, std::function<void(const float&)> setter,
                                             float end, float duration, const Object* target = nullptr);
    // From a fixed start value (the getter is not needed).
    static std::shared_ptr<FloatTween> Float(float start, float end, float duration,
                                             std::function<void(const float&)> setter, const Object* target = nullptr);
    static std::shared_ptr<ColorTween> ToColor(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                               Color end, float duration, const Object* target = nullptr);
    // Alpha only: the other channels are read afresh at every step, so a colour change made
    // meanwhile by someone else survives the fade.
    static std::shared_ptr<FloatTween> Fade(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                            float endAlpha, float duration, const Object* target = nullptr);
    static std::shared_ptr<TypewriterTween> Text(std::function<void(const std::string&)> setter, std::string text,
                                                 float duration, const Object* target = nullptr);
    static SequencePtr NewSequence(const Object* target = nullptr);
};

} // namespace eng
