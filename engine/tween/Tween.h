// A tween: a value change over time with delay, easing (or a curve), loops and callbacks. Tweens
// are shared objects: the TweenManager keeps every live tween and advances it once per frame in
// the Animation stage; callers may keep a handle (TweenPtr) to restart, re-aim or kill it. A
// tween with a target object is killed (no callbacks) as soon as the target is destroyed, so a
// tween never touches a dead object. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace eng {

class Object;
class Sequence;
class TweenManager;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // The curve maps progress 0..1 to eased progress (usually 0..1 too).
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // loops < 0: forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Off: the tween stays alive (paused at its end) after completing, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // End values are offsets from the start value instead of absolute values.
    Tween& SetRelative(bool relative = true);
    // The tween dies with this object. Factories that take a transform set it themselves.
    Tween& SetTarget(const Object* target);
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& SetId(int id);
    Tween& OnStart(Callback fn);
    Tween& OnUpdate(Callback fn);
    Tween& OnComplete(Callback fn);
    Tween& OnKill(Callback fn);

    void Play();
    void Pause();
    // Back to the start (the delay runs again unless includeDelay is false) and playing.
    void Restart(bool includeDelay = true);
    // Ends the tween for good; with complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (runs OnComplete once); nothing for a tween that loops forever.
    void Complete();
    // Puts the tween at the given time (seconds from its start, loops included).
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const { return !m_Killed; }
    bool IsPlaying() const { return !m_Killed && m_Playing && !m_Complete; }
    bool IsComplete() const { return m_Complete; }
    bool IsInSequence() const { return m_InSequence; }
    int Id() const { return m_Id; }
    // One loop's length in seconds.
    float Duration() const { return m_Duration; }
    // Every loop, without the delay (infinite loops count as one).
    float FullDuration() const;
    float Delay() const { return m_Delay; }
    float Elapsed() const { return m_Position; }
    bool IgnoresTimeScale() const { return m_IgnoreTimeScale; }
    bool TargetAlive() const;
    bool HasTarget() const { return m_HasTarget; }

protected:
    explicit Tween(float duration);

    // Called once, when the tween first starts after its delay: capture start values here.
    virtual void Startup() {}
    // Shows the state at eased progress (0..1, may overshoot). localTime is the time inside the
    // current loop, for tweens that need seconds rather than progress (sequences).
    virtual void Apply(float eased, float localTime) = 0;
    // A loop ended and the next begins from its start (sequences rewind their children here).
    virtual void OnLoopRestart() {}
    virtual void OnRewind() {}
    virtual void OnKilled() {}
    void SetDuration(float seconds) { m_Duration = seconds < 0.0f ? 0.0f : seconds; }
    bool IsRelative() const { return m_Relative; }
    bool Started() const { return m_Started; }

private:
    // Advances by dt seconds; the manager and sequences call it.
    void Advance(float dt);
    void Render(float position, bool allowWrap);
    void RenderLocal(float localTime, int loopIndex);
    float EaseProgress(float t) const;
    void EnsureStarted();
    void Finish();
    void DoKill();

    float m_Duration = 0.0f;
    float m_Delay = 0.0f;
    float m_DelayElapsed = 0.0f;
    float m_Position = 0.0f; // seconds from the start, loops included
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    int m_RenderedLoop = 0;
    ::eng::Ease m_Ease = ::eng::Ease::OutQuad;
    std::optional<AnimationCurve> m_Curve;
    bool m_AutoKill = true;
    bool m_Relative = false;
    bool m_IgnoreTimeScale = false;
    bool m_Playing = true;
    bool m_Started = false;
    bool m_Complete = false;
    bool m_Killed = false;
    bool m_InSequence = false;
    bool m_HasTarget = false;
    int m_Id = 0;
    Ref<const Object> m_Target;
    Callback m_OnStart, m_OnUpdate, m_OnComplete, m_OnKill;

    friend class Sequence;
    friend class TweenManager;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace eng
