/*
 * Carries a tween through delay, start, loops, completion and kill. Advance adds a frame step to
 * the position, Render splits that into a loop and a time inside it, and RenderLocal eases the
 * result and passes it to the subclass's Apply. Goto, Complete and Restart use the same Render
 * with positions of their own. Callbacks may kill or restart the tween while it is being advanced,
 * so state is checked again after steps that can run them.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"

namespace eng {

namespace {
// Runs a callback through a copy, so that a callback may replace or clear itself.
void Fire(const Tween::Callback& cb) {
    if (cb) {
        Tween::Callback copy = cb;
        copy();
    }
}
} // namespace

Tween::Tween(float duration) { SetDuration(duration); }

Tween& Tween::SetEase(::eng::Ease ease) {
    m_Ease = ease;
    // EaseProgress prefers a curve, so an old one must go for the named ease to count.
    m_Curve.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    m_Curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_Delay = seconds < 0.0f ? 0.0f : seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero becomes one, which keeps the last loop's index, m_Loops - 1, from turning negative.
    m_Loops = loops == 0 ? 1 : loops;
    m_LoopType = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    m_AutoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    m_Relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    m_Target = target;
    // Kept apart from m_Target because a destroyed target and no target both read as null there.
    m_HasTarget = target != nullptr;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    m_IgnoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetId(int id) {
    m_Id = id;
    return *this;
}

Tween& Tween::OnStart(Callback fn) {
    m_OnStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
    m_OnUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(Callback fn) {
    m_OnComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(Callback fn) {
    m_OnKill = std::move(fn);
    return *this;
}

bool Tween::TargetAlive() const { return !m_HasTarget || m_Target.Get() != nullptr; }

float Tween::FullDuration() const { return m_Loops < 0 ? m_Duration : m_Duration * static_cast<float>(m_Loops); }

float Tween::EaseProgress(float t) const {
    if (m_Curve) return m_Curve->Evaluate(t);
    return EaseEvaluate(m_Ease, t);
}

void Tween::EnsureStarted() {
    if (m_Started) return;
    // Set before the callback, so a Goto or Complete from OnStart does not start the tween twice.
    m_Started = true;
    Startup();
    Fire(m_OnStart);
}

void Tween::RenderLocal(float localTime, int loopIndex) {
    float t = m_Duration > 0.0f ? localTime / m_Duration : 1.0f;
    // Odd yoyo loops mirror time before easing: with duration 2, localTime 0.5 becomes 1.5 and t
    // becomes 0.75.
    if (m_LoopType == LoopType::Yoyo && (loopIndex % 2) == 1) {
        t = 1.0f - t;
        localTime = m_Duration - localTime;
    }
    Apply(EaseProgress(t), localTime);
}

void Tween::Render(float position, bool allowWrap) {
    m_Position = position;
    int loop = 0;
    float local = position;
    const bool finite = m_Loops >= 0;
    if (m_Duration > 0.0f) {
        // Duration 2 and position 5 give loop 2 and local 1.
        loop = static_cast<int>(std::floor(position / m_Duration));
        local = position - static_cast<float>(loop) * m_Duration;
    }
    // At the very end the split above would give the start of a loop too many: 3 loops of 2
    // seconds at position 6 give loop 3, local 0. This pins it to the end of loop 2.
    if (m_Duration <= 0.0f || (finite && position >= FullDuration())) {
        loop = finite ? m_Loops - 1 : loop;
        local = m_Duration;
    }
    // Rewinds pass false: they show a single moment and finish no loops on the way.
    if (allowWrap) {
        // Finish every loop passed over in this step, so a sequence's callbacks fire once per loop.
        while (m_RenderedLoop < loop && !m_Killed) {
            RenderLocal(m_Duration, m_RenderedLoop);
            ++m_RenderedLoop;
            // A yoyo loop turns back from where it stands, so it needs no rewind.
            if (m_LoopType == LoopType::Restart) OnLoopRestart();
        }
    }
    m_RenderedLoop = loop;
    if (!m_Killed) RenderLocal(local, loop);
}

void Tween::Advance(float dt) {
    if (m_Killed || !m_Playing || m_Complete) return;
    if (!TargetAlive()) {
        DoKill();
        return;
    }
    if (m_DelayElapsed < m_Delay) {
        m_DelayElapsed += dt;
        if (m_DelayElapsed < m_Delay) return;
        // Time beyond the delay goes into the tween: delay 1, elapsed 0.9 and dt 0.3 leave 0.2.
        dt = m_DelayElapsed - m_Delay;
        m_DelayElapsed = m_Delay;
    }
    EnsureStarted();
    if (m_Killed) return;
    // FullDuration counts endless loops as one, so infinity is what keeps them from finishing
    // here.
    const float full = m_Loops < 0 ? std::numeric_limits<float>::infinity() : FullDuration();
    float next = m_Position + dt;
    const bool finished = next >= full;
    if (finished) next = full;
    Render(next, true);
    if (m_Killed) return;
    Fire(m_OnUpdate);
    // OnUpdate may already have completed the tween, and OnComplete must not run again.
    if (finished && !m_Killed && !m_Complete) Finish();
}

void Tween::Finish() {
    // Set before the callback, so a Restart inside it can clear the flag and escape the kill
    // below.
    m_Complete = true;
    Fire(m_OnComplete);
    // The completion callback may have restarted or killed the tween.
    if (m_Complete && m_AutoKill && !m_InSequence && !m_Killed) DoKill();
}

void Tween::Play() {
    if (!m_Killed) m_Playing = true;
}

void Tween::Pause() { m_Playing = false; }

void Tween::Restart(bool includeDelay) {
    if (m_Killed) return;
    m_DelayElapsed = includeDelay ? 0.0f : m_Delay;
    m_Complete = false;
    m_Playing = true;
    OnRewind();
    m_RenderedLoop = 0;
    // A started tween keeps the start values it first captured; one not yet started has none to
    // show.
    if (m_Started && TargetAlive()) Render(0.0f, false);
    m_Position = 0.0f;
}

void Tween::Complete() {
    // A tween that loops forever has no end to jump to.
    if (m_Killed || m_Complete || m_Loops < 0) return;
    if (!TargetAlive()) {
        DoKill();
        return;
    }
    // Captures start values even when the delay has not run out.
    EnsureStarted();
    Render(FullDuration(), true);
    if (!m_Killed) Finish();
}

void Tween::Goto(float seconds, bool andPlay) {
    if (m_Killed) return;
    if (!TargetAlive()) {
        DoKill();
        return;
    }
    EnsureStarted();
    const float full = m_Loops < 0 ? std::numeric_limits<float>::infinity() : FullDuration();
    if (seconds < 0.0f) seconds = 0.0f;
    // Render only counts loops forward, so going back means rewinding and counting from zero.
    if (seconds < m_Position) {
        OnRewind();
        m_RenderedLoop = 0;
    }
    // A jump skips what is left of the delay.
    m_DelayElapsed = m_Delay;
    m_Complete = false;
    m_Playing = andPlay;
    if (seconds >= full) {
        Render(full, true);
        if (!m_Killed) Finish();
        return;
    }
    Render(seconds, true);
}

void Tween::Kill(bool complete) {
    if (m_Killed) return;
    // Complete may already kill through auto-kill, and DoKill then returns at once; for an endless
    // tween Complete does nothing and DoKill still ends it.
    if (complete) Complete();
    DoKill();
}

void Tween::DoKill() {
    if (m_Killed) return;
    // Set first, so a Kill from the code run below returns at once.
    m_Killed = true;
    m_Playing = false;
    // Taken out before the callbacks are cleared, so it can still run, last of all.
    Callback onKill = std::move(m_OnKill);
    // Dropping the callbacks releases whatever they captured.
    m_OnStart = m_OnUpdate = m_OnComplete = m_OnKill = nullptr;
    OnKilled();
    if (onKill) onKill();
}

} // namespace eng
