/*
 * Places tweens and callbacks on one timeline and drives them from its own progress. Adding an
 * item also stretches the duration to cover it. Apply turns eased progress into timeline time,
 * fires the callbacks crossed since the previous pass and renders the children that have begun at
 * their local time. m_Prev links one pass to the next, and OnRewind resets it along with the
 * children.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

namespace eng {

// Tween's default ease would bend the timeline and every child's timing with it.
Sequence::Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

void Sequence::Extend(float end) {
    if (end > Duration()) SetDuration(end);
}

void Sequence::Adopt(const TweenPtr& tween, float start) {
    if (!tween) return;
    if (tween.get() == this) throw std::logic_error("a sequence cannot contain itself");
    if (tween->m_InSequence) throw std::logic_error("a tween can belong to one sequence only");
    tween->m_InSequence = true;
    tween->m_Playing = true;
    // The child's own delay becomes part of its place on the timeline.
    float at = start + tween->Delay();
    // Marked as served, since at already includes it: a start of 2 with a delay of 0.5 begins at
    // 2.5.
    tween->m_DelayElapsed = tween->Delay();
    m_Items.push_back({at, tween, nullptr});
    // Kept without the delay, so Join lines up with the slot and not with the delayed start.
    m_LastStart = start;
    Extend(at + tween->FullDuration());
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    Adopt(tween, Duration());
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Adopt(tween, m_LastStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenPtr& tween) {
    Adopt(tween, atSeconds < 0.0f ? 0.0f : atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (seconds > 0.0f) SetDuration(Duration() + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) { return InsertCallback(Duration(), std::move(fn)); }

Sequence& Sequence::InsertCallback(float atSeconds, Callback fn) {
    if (atSeconds < 0.0f) atSeconds = 0.0f;
    // m_LastStart stays as it is, so a Join after a callback still pairs with the last tween.
    m_Items.push_back({atSeconds, nullptr, std::move(fn)});
    Extend(atSeconds);
    return *this;
}

void Sequence::Apply(float eased, float) {
    const float now = eased * Duration();
    const float prev = m_Prev;
    m_Prev = now;
    // Items may kill the sequence from a callback; iterate by index over a stable list.
    for (size_t i = 0; i < m_Items.size() && IsActive(); ++i) {
        Item& item = m_Items[i];
        if (item.callback) {
            // The starting m_Prev of -1 lets a callback at time 0 fire: -1 < 0 and 0 <= now.
            if (prev < item.start && item.start <= now) {
                // The copy outlives m_Items, which OnKilled empties if the callback kills the
                // sequence.
                Callback cb = item.callback;
                cb();
            }
            continue;
        }
        Tween* t = item.tween.get();
        if (t->m_Killed || now < item.start) continue;
        if (!t->TargetAlive()) {
            t->DoKill();
            continue;
        }
        if (t->m_Complete && prev >= item.start + t->FullDuration()) continue;
        t->EnsureStarted();
        // Its OnStart may have killed it.
        if (t->m_Killed) continue;
        const float full = t->FullDuration();
        float local = now - item.start;
        // A step past the child's end still shows the exact end.
        if (local > full) local = full;
        t->Render(local, true);
        if (t->m_Killed) continue;
        if (t->m_OnUpdate) {
            Callback cb = t->m_OnUpdate;
            cb();
        }
        if (local >= full && !t->m_Complete && !t->m_Killed) t->Finish();
    }
}

void Sequence::OnLoopRestart() { OnRewind(); }

void Sequence::OnRewind() {
    m_Prev = -1.0f;
    // Rewind in reverse so that the earliest tween of a property leaves its start value last.
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        Tween* t = it->tween.get();
        // A child that never started has captured no start value to go back to.
        if (!t || t->m_Killed || !t->m_Started) continue;
        t->OnRewind();
        // Reset together with the position, so the next pass counts the child's loops from zero.
        t->m_RenderedLoop = 0;
        if (t->TargetAlive()) t->Render(0.0f, false);
        t->m_Position = 0.0f;
        t->m_Complete = false;
    }
}

void Sequence::OnKilled() {
    // Moved out first, so code run by a child's OnKill cannot disturb this loop through m_Items.
    auto items = std::move(m_Items);
    for (auto& item : items) {
        if (item.tween) item.tween->Kill();
    }
}

} // namespace eng
