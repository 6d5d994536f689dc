// A timeline of tweens and callbacks: tweens appended one after another, joined to the previous
// one, or inserted at a time; callbacks at a time; intervals. Tweens taken into a sequence are
// driven only by it (the manager lets go of them). Each callback fires once per pass of the
// timeline. Sequences are linear in time by default. Main thread only.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const TweenPtr& tween);
    // Starts together with the tween appended or inserted last.
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atSeconds, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float atSeconds, Callback fn);

    size_t ItemCount() const { return m_Items.size(); }

protected:
    void Apply(float eased, float localTime) override;
    void OnLoopRestart() override;
    void OnRewind() override;
    void OnKilled() override;

private:
    struct Item {
        float start = 0.0f;
        TweenPtr tween;
        Callback callback;
    };
    void Adopt(const TweenPtr& tween, float start);
    void Extend(float end);

    std::vector<Item> m_Items;
    float m_LastStart = 0.0f;
    float m_Prev = -1.0f; // timeline time last shown; -1 before the first pass
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace eng
